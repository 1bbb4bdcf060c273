#include "hote/format_lv2.h"

#include <regex>

namespace talve::hote::lv2 {

namespace {

const char* const extensionPaquet = ".lv2";

// La propriété d'état que l'enveloppe LV2 de JUCE écrit (l'URI du plug-in suivi de « :StateString »),
// dans l'état en Turtle que lilv rend à l'hôte : l'état du plug-in en base 64 à la manière de JUCE, entre
// guillemets (son alphabet n'en a pas).
const std::regex proprieteEtat(R"re(:StateString>\s+"([^"]*)")re");

// L'URI du plug-in que décrit le manifeste du paquet (« <URI> a lv2:Plugin »), vide s'il n'y en a pas.
juce::String uriDuManifeste(const juce::File& paquet)
{
    const auto texte = paquet.getChildFile("manifest.ttl").loadFileAsString().toStdString();
    static const std::regex plugin(R"(<([^<>\s]+)>\s+a\s+lv2:Plugin\b)");
    std::smatch trouve;
    return std::regex_search(texte, trouve, plugin) ? juce::String::fromUTF8(trouve[1].str().c_str()) : juce::String();
}

} // namespace

bool estPaquet(const juce::String& chemin)
{
    return chemin.trimCharactersAtEnd("/").endsWithIgnoreCase(extensionPaquet);
}

juce::String preparer(juce::LV2PluginFormat& format, const juce::File& paquet, juce::String& erreur)
{
    const auto uri = uriDuManifeste(paquet);
    if (uri.isEmpty()) {
        erreur = "aucun plug-in LV2 dans " + paquet.getFullPathName() + " (manifest.ttl illisible ou sans lv2:Plugin)";
        return {};
    }
    // JUCE charge d'abord les dossiers LV2 habituels ; le dossier du paquet ne s'y ajoute qu'ensuite.
    const auto habituels = format.getDefaultLocationsToSearch();
    bool dejaVu = false;
    for (int i = 0; i < habituels.getNumPaths(); ++i) {
        for (const auto& autre : juce::File(habituels[i]).findChildFiles(juce::File::findDirectories, false, "*.lv2")) {
            if (autre == paquet) {
                dejaVu = true;
            } else if (uriDuManifeste(autre) == uri) {
                erreur = "un autre paquet du même plug-in passe avant " + paquet.getFullPathName() + " : "
                         + autre.getFullPathName();
                return {};
            }
        }
    }
    if (!dejaVu)
        format.searchPathsForPlugins(juce::FileSearchPath(paquet.getParentDirectory().getFullPathName()), false);
    return uri;
}

juce::MemoryBlock etatPlugin(const juce::MemoryBlock& etatHote)
{
    const auto texte = etatHote.toString().toStdString();
    std::smatch trouve;
    juce::MemoryBlock bloc;
    if (std::regex_search(texte, trouve, proprieteEtat))
        bloc.fromBase64Encoding(juce::String::fromUTF8(trouve[1].str().c_str()));
    return bloc;
}

juce::MemoryBlock remplacerEtatPlugin(const juce::MemoryBlock& etatHote, const juce::MemoryBlock& etatPlugin)
{
    auto texte = etatHote.toString().toStdString();
    std::smatch trouve;
    if (std::regex_search(texte, trouve, proprieteEtat))
        texte.replace(static_cast<size_t>(trouve.position(1)), static_cast<size_t>(trouve.length(1)),
                      etatPlugin.toBase64Encoding().toStdString());
    return juce::MemoryBlock(texte.data(), texte.size());
}

juce::String texteDePoint(const juce::String& lu)
{
    std::string octets;
    for (auto c : lu) {
        if (c > 0xff)
            return lu;
        octets += static_cast<char>(c);
    }
    const int taille = static_cast<int>(octets.size());
    return juce::CharPointer_UTF8::isValidString(octets.data(), taille) ? juce::String::fromUTF8(octets.data(), taille) : lu;
}

} // namespace talve::hote::lv2
