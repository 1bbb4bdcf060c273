#pragma once
// Le banc tel que tous les ordonnancements le lisent et l'écrivent : états par cloche et par
// canal, coefficients visés, rampes, et les mêmes coefficients rangés pour chaque ordre rapide.
#include <array>

#include "moteur/cloche.h"

namespace talve {

constexpr int nbCanaux = 2;
// Le moteur avance par blocs de 32 échantillons : une conception de coefficients au plus par bloc.
constexpr int tailleBloc = 32;
// Cloches menées ensemble, états en registres : assez de récurrences indépendantes pour couvrir
// la latence d'un échantillon, assez peu pour tenir dans les 16 registres SSE2.
constexpr int clochesParGroupe = 6;

// États d'une cloche, gauche (ou mono) puis droite, côte à côte pour être chargés ensemble.
struct alignas(16) EtatsCloche {
    double canal[nbCanaux];
};

// Coefficients d'une cloche, chacun répété pour les deux canaux.
struct alignas(16) CoefficientsDiffuses {
    double a1[nbCanaux];
    double a2[nbCanaux];
    double a3[nbCanaux];
    double m1[nbCanaux];
};

// Une tranche : des blocs filtrés d'un seul tenant par les ordres larges, comme bloc après bloc.
constexpr int blocsParTranche = 32;
constexpr int tailleTranche = blocsParTranche * tailleBloc;
// Ordres larges : cloches arrondies au registre le plus large (8 doubles).
constexpr int clochesAlignees = 32;
constexpr int nbCoefficients = 4; // a1, a2, a3, m1

struct DonneesBanc {
    std::array<double, nbCloches> tangentes{};
    std::array<Cloche, nbCloches> cloches{};      // coefficients visés
    std::array<Cloche, nbCloches> clochesDebut{}; // coefficients au début du bloc
    std::array<bool, nbCloches> enRampe{};        // les coefficients glissent pendant le bloc
    std::array<CoefficientsDiffuses, nbCloches> fixes{}; // cloches, prêtes pour l'ordre en paires
    std::array<EtatsCloche, nbCloches> etats1{};
    std::array<EtatsCloche, nbCloches> etats2{};
    // Ordre en paires : coefficients d'un groupe en rampe, échantillon par échantillon.
    std::array<CoefficientsDiffuses, tailleBloc * clochesParGroupe> rampesGroupe{};
    // Ordres larges : la tranche en cours, cloches avant elle puis à la fin de chaque bloc, et
    // cloches qui glissent dans chaque bloc…
    std::array<std::array<Cloche, nbCloches>, blocsParTranche + 1> clochesTranche{};
    std::array<std::array<bool, nbCloches>, blocsParTranche> enRampeTranche{};
    bool rampeDansTranche = false;
    // … les coefficients de tailleBloc pas de la vague, [coefficient][pas][cloche] (une seule
    // ligne quand aucune cloche ne glisse)…
    alignas(64) std::array<double, nbCoefficients * tailleBloc * clochesAlignees> rampesLarges{};
    // … et ce qui entre dans la vague et en sort, un float par canal et par pas.
    alignas(64) std::array<float, nbCanaux * (tailleTranche + clochesAlignees)> entreeVague{};
    alignas(64) std::array<float, nbCanaux * (tailleTranche + clochesAlignees)> sortieVague{};
};

} // namespace talve
