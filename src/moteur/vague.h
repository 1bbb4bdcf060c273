#pragma once
// Ordonnancement rapide du banc, en vague : dans un groupe de cloches voisines, la cloche b traite
// l'échantillon t pendant que la cloche b + 1 traite t − 1, et la gauche avance avec la droite.
// Chaque récurrence garde son ordre d'opérations et chaque cloche lit le float que la précédente
// a écrit : les bits sont ceux de l'ordre simple, seule l'attente entre opérations dépendantes
// disparaît.
#include "moteur/donnees_banc.h"

namespace talve {

CoefficientsDiffuses diffuser(const Cloche& c);

// Un ordre rapide : n ≤ tailleBloc échantillons en place à travers les cloches 0..nbActives − 1,
// droite nulle pour un signal mono ; les états non finis restent à remettre à zéro.
using Vague = void (*)(float* gauche, float* droite, int n, int nbActives, DonneesBanc& banc);

// Paires de doubles (SSE2, ou doubles seuls ailleurs) : le repli de toute machine, et la référence
// des ordres plus larges.
extern const Vague vagueSse2;
// Une tranche de n ≤ tailleTranche échantillons d'un seul tenant, en registres de 4 et 8 doubles
// (vague_large.h), les cloches de chaque bloc notées d'avance dans le banc. Rend faux sans rien
// écrire si un état finit non fini ; nuls s'ils ne sont pas compilés ici.
using Tranche = bool (*)(float* gauche, float* droite, int n, int nbActives, DonneesBanc& banc);
extern const Tranche trancheAvx2;
extern const Tranche trancheAvx512;

} // namespace talve
