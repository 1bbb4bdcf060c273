#pragma once
// Décalage commun qui garde la sonie pondérée K de la piste, et plafond de la correction.
#include "dessin/sonie.h"
#include "dessin/valeurs.h"

namespace talve {

// Plafond de la correction à 100 % d'Amount, par bande et pour le décalage.
constexpr double correctionMax = 6.0; // dB
constexpr double correctionMin = -9.0;

struct Decalage {
    double y = 0.0;          // dB
    ValeursBandes niveaux{}; // v(y) : correction + décalage, bornée
};

// v_j(y) = clamp(correction_j + (y > 0 ? montee_j : descente_j) × y) ; y cherché par dichotomie
// pour que la sonie de spectre + v(y) soit celle du spectre, sauf s'il bute sur +6 ou −9.
Decalage decalageNeutre(const ValeursBandes& correction, const ValeursBandes& montee, const ValeursBandes& descente,
                        const SonieK& reference);

} // namespace talve
