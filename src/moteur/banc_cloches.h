#pragma once
// Le banc des 29 cloches en série, avec leurs états par canal et leurs rampes de coefficients.
#include "moteur/cloche.h"
#include "moteur/donnees_banc.h"
#include "moteur/vague.h"

namespace talve {

// Ordre simple : canal par canal, bande après bande, échantillon après échantillon. Les autres
// entrelacent les récurrences indépendantes, en paires de doubles (vague.h) ou en registres
// plus larges (vague_large.h), et rendent exactement les mêmes bits. Rapide : le plus large que
// le processeur offre, choisi à la préparation.
enum class Ordre { simple, sse2, avx2, avx512, rapide };

// Compilé ici et offert par ce processeur.
bool ordrePossible(Ordre ordre);

class BancCloches {
public:
    BancCloches(double frequenceEchantillonnage, Ordre ordre);

    // Nouvelle fréquence : les gains déjà appliqués le restent, les états repartent de zéro.
    void preparer(double frequenceEchantillonnage);
    void reinitialiser();

    // Début du bloc `bloc` de la prochaine tranche : la bande vise ce gain ; si la valeur change,
    // ses coefficients glissent pendant ce bloc au lieu de sauter.
    void viser(int bloc, int bande, float gainDb)
    {
        visees[idx(bloc)][idx(bande)] = gainDb;
        commeAvant[idx(bloc)] = false;
    }
    // Toutes les bandes visent au bloc `bloc` ce qu'elles visaient au précédent.
    void viserCommeAvant(int bloc) { commeAvant[idx(bloc)] = true; }

    // Filtre une tranche de n ≤ tailleTranche échantillons en place à travers les bandes
    // 0..nbBandes − 1 : ses blocs de tailleBloc (le dernier peut être plus court) l'un après
    // l'autre, ou d'un seul tenant avec les mêmes bits. droite nulle : signal mono, seuls les
    // états du canal 0 servent.
    void filtrer(float* gauche, float* droite, int n, int nbBandes);

    // L'ordre qui tourne : celui demandé s'il est possible, sinon le plus rapide possible.
    Ordre ordre() const { return ordreRetenu; }

    double etat1(int canal, int bande) const { return d.etats1[idx(bande)].canal[canal]; }
    double etat2(int canal, int bande) const { return d.etats2[idx(bande)].canal[canal]; }
    void forcerEtats(int canal, int bande, double s1, double s2);
    float gainDb(int bande) const { return gainsDb[idx(bande)]; }
    const Cloche& cloche(int bande) const { return d.cloches[idx(bande)]; }

private:
    static size_t idx(int i) { return static_cast<size_t>(i); }
    void poserCloche(int bande, const Cloche& c);
    bool poserVisees(int bloc, int nbBandes); // vrai si une bande glisse
    bool filtrerTranche(float* gauche, float* droite, int n, int nbBandes);
    void filtrerBloc(float* gauche, float* droite, int n, int nbBandes);
    void filtrerOrdreSimple(float* x, int n, int canal, int nbBandes);
    void remettreAZeroNonFinis(int canal, int nbBandes);

    Ordre ordreDemande;
    Ordre ordreRetenu = Ordre::simple;
    Vague vague = nullptr;     // bloc par bloc ; nul pour l'ordre simple
    Tranche tranche = nullptr; // d'un seul tenant, pour les ordres larges
    std::array<float, nbCloches> gainsDb{};
    std::array<std::array<float, nbCloches>, blocsParTranche> visees{};
    std::array<bool, blocsParTranche> commeAvant{};
    // Avant la tranche, pour la reprendre bloc par bloc.
    std::array<float, nbCloches> gainsReprise{};
    std::array<Cloche, nbCloches> clochesReprise{};
    DonneesBanc d;
};

} // namespace talve
