#pragma once
// Décalage commun qui garde la sonie pondérée K de la piste, borné par le plafond de la correction.
#include "dessin/sonie.h"
#include "dessin/valeurs.h"
#include "moteur/courbe.h"

namespace talve {

struct Decalage {
    double y = 0.0;          // dB
    ValeursBandes niveaux{}; // v(y) : correction + décalage, bornée
};

// v_j(y) = clamp(correction_j + (y > 0 ? montee_j : descente_j) × y) ; y cherché par dichotomie
// pour que la sonie de spectre + v(y) soit celle du spectre, sauf s'il bute sur le plafond.
Decalage decalageNeutre(const ValeursBandes& correction, const ValeursBandes& montee, const ValeursBandes& descente,
                        const SonieK& reference);

} // namespace talve
