#pragma once
// Le banc des 29 cloches en série, avec leurs états par canal et leurs rampes de coefficients.
#include "moteur/cloche.h"
#include "moteur/donnees_banc.h"
#include "moteur/vague.h"

namespace talve {

// Ordre simple : canal par canal, cloche après cloche, échantillon après échantillon. Les autres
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

    // Début du bloc `bloc` de la prochaine tranche : la cloche vise ce gain ; si la valeur change,
    // ses coefficients glissent pendant ce bloc au lieu de sauter.
    void viser(int bloc, int cloche, float gainDb)
    {
        visees[idx(bloc)][idx(cloche)] = gainDb;
        commeAvant[idx(bloc)] = false;
    }
    // Toutes les cloches visent au bloc `bloc` ce qu'elles visaient au précédent.
    void viserCommeAvant(int bloc) { commeAvant[idx(bloc)] = true; }

    // Filtre une tranche de n ≤ tailleTranche échantillons en place à travers les cloches
    // 0..nbActives − 1 : ses blocs de tailleBloc (le dernier peut être plus court) l'un après
    // l'autre, ou d'un seul tenant avec les mêmes bits. droite nulle : signal mono, seuls les
    // états du canal 0 servent.
    void filtrer(float* gauche, float* droite, int n, int nbActives);

    // L'ordre qui tourne : celui demandé s'il est possible, sinon le plus rapide possible.
    Ordre ordre() const { return ordreRetenu; }

    double etat1(int canal, int i) const { return d.etats1[idx(i)].canal[canal]; }
    double etat2(int canal, int i) const { return d.etats2[idx(i)].canal[canal]; }
    void forcerEtats(int canal, int i, double s1, double s2);
    float gainDb(int i) const { return gainsDb[idx(i)]; }
    const Cloche& cloche(int i) const { return d.cloches[idx(i)]; }

private:
    static size_t idx(int i) { return static_cast<size_t>(i); }
    void poserCloche(int i, const Cloche& c);
    bool poserVisees(int bloc, int nbActives); // vrai si une cloche glisse
    bool filtrerTranche(float* gauche, float* droite, int n, int nbActives);
    void filtrerBloc(float* gauche, float* droite, int n, int nbActives);
    void filtrerOrdreSimple(float* x, int n, int canal, int nbActives);
    void remettreAZeroNonFinis(int canal, int nbActives);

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
