#pragma once
// Le banc des 29 cloches en série, avec leurs états par canal et leurs rampes de coefficients.
#include "moteur/cloche.h"
#include "moteur/donnees_banc.h"

namespace talve {

// Ordre simple : canal par canal, bande après bande, échantillon après échantillon. L'ordre
// rapide entrelace les récurrences indépendantes (vague.h) et rend exactement les mêmes bits.
enum class Ordre { simple, rapide };

class BancCloches {
public:
    BancCloches(double frequenceEchantillonnage, Ordre ordre);

    // Nouvelle fréquence : les gains déjà appliqués le restent, les états repartent de zéro.
    void preparer(double frequenceEchantillonnage);
    void reinitialiser();

    // Début de bloc : la bande vise ce gain ; si la valeur change, ses coefficients glissent
    // pendant le bloc au lieu de sauter.
    void viser(int bande, float gainDb);

    // Filtre n ≤ tailleBloc échantillons en place à travers les bandes 0..nbBandes − 1.
    // droite nulle : signal mono, seuls les états du canal 0 servent.
    void filtrer(float* gauche, float* droite, int n, int nbBandes);

    double etat1(int canal, int bande) const { return d.etats1[idx(bande)].canal[canal]; }
    double etat2(int canal, int bande) const { return d.etats2[idx(bande)].canal[canal]; }
    void forcerEtats(int canal, int bande, double s1, double s2);
    float gainDb(int bande) const { return gainsDb[idx(bande)]; }
    const Cloche& cloche(int bande) const { return d.cloches[idx(bande)]; }

private:
    static size_t idx(int i) { return static_cast<size_t>(i); }
    void poserCloche(int bande, const Cloche& c);
    void filtrerOrdreSimple(float* x, int n, int canal, int nbBandes);
    void remettreAZeroNonFinis(int canal, int nbBandes);

    Ordre ordre;
    std::array<float, nbCloches> gainsDb{};
    DonneesBanc d;
};

} // namespace talve
