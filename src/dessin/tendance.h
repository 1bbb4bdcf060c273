#pragma once
// Tendance large d'un écart : parabole en log-fréquence ajustée par moindres carrés pondérés.
#include "dessin/valeurs.h"

namespace talve {

// Q(x_j) sur les bandes bas..haut (0 ailleurs) ; x_j est la distance à 1 kHz en octaves.
ValeursBandes tendanceQuadratique(const ValeursBandes& x, const ValeursBandes& ecart, const ValeursBandes& poids,
                                  int bas, int haut);

} // namespace talve
