#include "talve/ecoute_piste.h"

#include <algorithm>
#include <cmath>

#include "coeur/ecoute_reference.h"
#include "ecoute/analyseur.h"
#include "talve/echec.h"
#include "talve/pilote.h"
#include "vues/nombres.h"

namespace talve::cli {

namespace {

// Entre deux lectures de l'état du plug-in.
constexpr double trancheSecondes = 0.5;
// Une passe donne s secondes de son : l'écoute finit au plus tard quand la somme atteint son budget.
// Deux passes de plus couvrent les trames à cheval sur la boucle ; au-delà, c'est le plug-in qui ne suit pas.
constexpr double passesDeMarge = 2.0;

// Copie un bloc de la piste à partir de position, en reprenant au début à la fin du fichier.
void remplirEnBoucle(const PisteAudio& piste, int& position, juce::AudioBuffer<float>& bloc)
{
    const int longueur = piste.echantillons.getNumSamples();
    for (int fait = 0; fait < bloc.getNumSamples();) {
        const int n = std::min(bloc.getNumSamples() - fait, longueur - position);
        for (int c = 0; c < bloc.getNumChannels(); ++c)
            bloc.copyFrom(c, fait, piste.echantillons, c, position, n);
        fait += n;
        position = (position + n) % longueur;
    }
}

} // namespace

double secondesDeSonDUnePasse(const PisteAudio& piste)
{
    const auto& e = piste.echantillons;
    SourceReference source;
    source.frequence = piste.frequence;
    source.longueur = e.getNumSamples();
    // Comme le plug-in : les deux premiers canaux ; un fichier mono sur les deux.
    source.lire = [&e](std::int64_t debut, int nombre, float* gauche, float* droite) {
        const auto d = static_cast<int>(debut);
        std::copy_n(e.getReadPointer(0, d), nombre, gauche);
        std::copy_n(e.getReadPointer(std::min(1, e.getNumChannels() - 1), d), nombre, droite);
    };
    const double duree = e.getNumSamples() / piste.frequence;
    EcouteReference ecoute;
    ecoute.commencer(std::move(source), duree);
    ecoute.avancer(duree);
    return ecoute.secondesDeSon();
}

Lecture apprendre(hote::HoteSansTete& h, const PisteAudio& piste, Progression& progression)
{
    const double fs = piste.frequence;
    const double duree = piste.echantillons.getNumSamples() / fs;
    const int blocsParTranche = std::max(1, static_cast<int>(trancheSecondes * fs / tailleBloc));
    juce::AudioBuffer<float> bloc(canauxTraites(piste), tailleBloc);
    int position = 0;
    long blocs = 0;
    // Connu après la première passe, si l'écoute ne finit pas avant : le son qu'une passe lui donne.
    double passesPrevues = 0.0;
    for (;;) {
        for (int b = 0; b < blocsParTranche; ++b, ++blocs) {
            remplirEnBoucle(piste, position, bloc);
            h.traiter(bloc);
        }
        const double jouees = static_cast<double>(blocs) * tailleBloc / fs;
        const auto a = apprisDe(h);
        if (a.appris) {
            progression.finir("Écoute finie : " + nombreFrancais(a.secondes, 1) + " s de son retenues sur " +
                              nombreFrancais(jouees, 1) + " s jouées.");
            return {jouees, duree};
        }
        if (passesPrevues == 0.0 && jouees >= duree) {
            const double son = secondesDeSonDUnePasse(piste);
            if (son <= 0.0) {
                progression.finir("");
                throw Echec{Code::pasDeSon, "Pas de son pour l'écoute : le fichier entier (" + nombreFrancais(duree, 1) +
                                                " s) n'a que des silences et des passages très faibles, que "
                                                "l'écoute ne compte pas."};
            }
            passesPrevues = std::ceil(budgetEcouteSecondes / son) + passesDeMarge;
        }
        if (passesPrevues > 0.0 && jouees > passesPrevues * duree)
            throw Echec{Code::plugin, "Le plug-in n'a pas fini son écoute après " + nombreFrancais(jouees, 0) +
                                          " s de lecture, alors que chaque passe du fichier lui donne du son."};
        const double fraction = passesPrevues > 0.0 ? jouees / (passesPrevues * duree) : jouees / budgetEcouteSecondes;
        progression.montrer("Écoute", fraction, nombreFrancais(jouees, 1) + " s jouées");
    }
}

} // namespace talve::cli
