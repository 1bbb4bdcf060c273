#pragma once
// Ce qui reste d'écart à la pente visée dans le cœur de l'instrument, avant ou après correction.
#include "dessin/dessin.h"
#include "ecoute/bandes.h"

namespace talve {

struct Ecarts {
    double ecart = 0.0;         // dB efficaces autour de la moyenne du cœur
    double bossesEtTrous = 0.0; // dB efficaces qui restent une fois la tendance large ôtée
};

// Écarts de lisse + correction à la ligne visée ; 0 et 0 sans dessin valide ou pour un cœur de moins de 3 bandes.
Ecarts ecarts(const Dessin& dessin, const Bandes& correction);

} // namespace talve
