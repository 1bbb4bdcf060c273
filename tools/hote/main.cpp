// Montre ce qu'un hôte voit du paquet : identité, bus, paramètres et leurs textes par défaut.
#include "hote/hote_sans_tete.h"

#include <iostream>

namespace {

// Les littéraux sont en UTF-8 : ils passent par std::string, jamais par le constructeur Latin-1 de juce::String.
void afficher(const std::string& etiquette, const juce::String& valeur)
{
    std::cout << etiquette << valeur.toStdString() << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    talve::hote::Session session;
    const juce::String chemin = argc > 1 ? juce::String::fromUTF8(argv[1]) : talve::hote::cheminPaquetParDefaut();
    juce::String erreur;
    auto hote = talve::hote::HoteSansTete::charger(chemin, erreur);
    if (hote == nullptr) {
        std::cerr << "talve_hote_console : " << erreur.toStdString() << '\n';
        return 1;
    }
    const auto& d = hote->description();
    afficher("Paquet      : ", chemin + (hote->enLv2() ? " (LV2)" : " (VST3)"));
    afficher("Plug-in     : ", d.name + " par " + d.manufacturerName + ", version " + d.version);
    afficher("Catégorie   : ", d.category + (d.isInstrument ? " (instrument)" : " (effet)"));
    auto& p = hote->instance();
    std::cout << "Latence     : " << p.getLatencySamples() << " échantillon(s), traîne " << p.getTailLengthSeconds()
              << " s, éditeur : " << (p.hasEditor() ? "oui" : "non") << '\n';
    for (const auto& [entree, sortie, nom] : {std::tuple{1, 1, "mono → mono"}, std::tuple{2, 2, "stéréo → stéréo"},
                                               std::tuple{2, 1, "stéréo → mono"}, std::tuple{1, 2, "mono → stéréo"}})
        std::cout << "Bus         : " << nom << (hote->disposer(entree, sortie) ? " accepté" : " refusé") << '\n';
    hote->disposer(2, 2);
    std::cout << "Paramètres  :\n";
    for (auto* parametre : p.getParameters())
        std::cout << "  " << parametre->getName(64).paddedRight(' ', 10).toStdString()
                  << parametre->getText(parametre->getValue(), 64).toStdString()
                  << (parametre == p.getBypassParameter() ? "   (bypass de l'hôte)" : "") << '\n';
    return 0;
}
