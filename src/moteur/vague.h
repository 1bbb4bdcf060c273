#pragma once
// Ordonnancement rapide du banc, en vague : la bande b traite l'échantillon t pendant que la
// bande b + 1 traite t − 1, et la gauche avance avec la droite. Chaque récurrence garde son
// ordre d'opérations et chaque bande lit le float que la précédente a écrit : les bits sont
// ceux de l'ordre simple, seule l'attente entre opérations dépendantes disparaît.
#include "moteur/courbe.h"

namespace talve {

constexpr int nbCanaux = 2;
// Le moteur avance par blocs de 32 échantillons : une conception de coefficients au plus par bloc.
constexpr int tailleBloc = 32;

// États d'une bande, gauche (ou mono) puis droite, côte à côte pour être chargés ensemble.
struct alignas(16) EtatsBande {
    double canal[nbCanaux];
};
using EtatsBanc = EtatsBande[nbCloches];

// Coefficients d'une bande, chacun répété pour les deux canaux.
struct alignas(16) CoefficientsDiffuses {
    double a1[nbCanaux];
    double a2[nbCanaux];
    double a3[nbCanaux];
    double m1[nbCanaux];
};

// Où lire les coefficients d'une bande à l'échantillon t : debut[t × pas] (pas = 0 hors rampe).
struct SourceCoefficients {
    const CoefficientsDiffuses* debut = nullptr;
    int pas = 0;
};

// n ≤ tailleBloc échantillons en place ; les états non finis restent à remettre à zéro.
void vagueStereo(float* gauche, float* droite, int n, int nbBandes, EtatsBande* etats1, EtatsBande* etats2,
                 const SourceCoefficients* sources);
void vagueMono(float* x, int n, int nbBandes, EtatsBande* etats1, EtatsBande* etats2,
               const SourceCoefficients* sources);

} // namespace talve
