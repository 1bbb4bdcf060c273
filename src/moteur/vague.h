#pragma once
// Ordonnancement rapide du banc, en vague : dans un groupe de bandes voisines, la bande b traite
// l'échantillon t pendant que la bande b + 1 traite t − 1, et la gauche avance avec la droite.
// Chaque récurrence garde son ordre d'opérations et chaque bande lit le float que la précédente
// a écrit : les bits sont ceux de l'ordre simple, seule l'attente entre opérations dépendantes
// disparaît.
#include "moteur/donnees_banc.h"

namespace talve {

CoefficientsDiffuses diffuser(const Cloche& c);

// n ≤ tailleBloc échantillons en place à travers les bandes 0..nbBandes − 1 ; les états non
// finis restent à remettre à zéro.
void vagueStereo(float* gauche, float* droite, int n, int nbBandes, DonneesBanc& banc);
void vagueMono(float* x, int n, int nbBandes, DonneesBanc& banc);

} // namespace talve
