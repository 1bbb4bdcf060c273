// talve_traits : écoute un fichier comme le travailleur du plug-in, sans JUCE, et imprime ses traits.
// Pour mettre au point la reconnaissance vite ; ce qui fait foi reste l'outil talve et le vrai paquet.
// Usage : sox FICHIER -t f32 -c 2 -r 48000 - | talve_traits 48000 [NOM]
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "coeur/fin_ecoute.h"
#include "ecoute/traits_son.h"
#include "familles/modele_son.h"

using namespace talve;

namespace {
constexpr int tailleBloc = 512;        // comme l'outil talve
constexpr double lectureMaxSecondes = 120.0; // au-delà, l'écoute n'aurait pas fini non plus

std::vector<float> lireEntree()
{
    std::vector<float> echantillons;
    float tampon[2 * tailleBloc];
    size_t lus;
    while ((lus = std::fread(tampon, sizeof(float), 2 * tailleBloc, stdin)) > 0)
        echantillons.insert(echantillons.end(), tampon, tampon + lus);
    return echantillons;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::cerr << "usage : talve_traits FREQUENCE [NOM] < stéréo f32 entrelacée\n";
        return 2;
    }
    const double frequence = std::stod(argv[1]);
    const std::string nom = argc > 2 ? argv[2] : "";
    const std::vector<float> entree = lireEntree();
    const size_t trames = entree.size() / 2;
    if (trames == 0) {
        std::cerr << "talve_traits : rien à écouter\n";
        return 1;
    }

    AnneauCapture anneau;
    Analyseur analyseur;
    analyseur.preparerAnalyse(frequence);
    analyseur.effacerEcoute(anneau);
    // Le fichier joué en boucle, bloc après bloc, jusqu'à la fin de l'écoute.
    float gauche[tailleBloc], droite[tailleBloc];
    size_t position = 0;
    bool fini = false;
    for (double joue = 0; !fini && joue < lectureMaxSecondes; joue += tailleBloc / frequence) {
        for (int i = 0; i < tailleBloc; ++i, position = (position + 1) % trames) {
            gauche[i] = entree[2 * position];
            droite[i] = entree[2 * position + 1];
        }
        anneau.ecrire(gauche, droite, tailleBloc);
        // Comme le travailleur : on vide jusqu'au bout, sauf quand l'écoute finit en chemin.
        FinConsommation f;
        do
            f = analyseur.consommer(anneau);
        while (f == FinConsommation::statut);
        fini = f == FinConsommation::budgetAtteint;
    }
    const Appris a = conclureEcoute(analyseur, nom, familleAuto, 0, penteParDefaut);
    // Les entrées du modèle au bit près (17 chiffres) : tools/corpus/apprendre.py apprend sur elles.
    const double seuil = analyseur.mesurer().seuil;
    const Bandes spectre = analyseur.spectreFiltre(seuil);
    const Caracteristiques c = caracteristiquesDuSon(spectre, analyseur.energiesStereo(seuil), analyseur.histogramme(),
                                                     seuil, analyseur.nombreAttaques(), a.secondes);
    const EntreesSon entrees = entreesDuSon(traitsDuSon(analyseur, seuil, c, spectre));
    std::printf("{\"fini\": %s, \"instrument\": \"%s\", \"confiance\": %.17g, \"secondes\": %.2f, "
                "\"traits\": {\"grave\": %.4f, \"medium\": %.4f, \"aigu\": %.4f, \"centroide\": %.0f, "
                "\"largeur\": %.4f, \"coups\": %.3f, \"attaques\": %.3f}, \"entrees\": [",
                fini ? "true" : "false", nomFamille(a.reconnue).c_str(), a.confiance, a.secondes, a.grave, a.medium,
                a.aigu, a.centroide, a.largeur, a.coups, a.attaques);
    for (int d = 0; d < nbEntrees; ++d)
        std::printf("%s%.17g", d > 0 ? ", " : "", entrees[static_cast<size_t>(d)]);
    std::printf("]}\n");
    return 0;
}
