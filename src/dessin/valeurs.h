#pragma once
#include "ecoute/bandes.h"

namespace talve {

// Valeurs par bande en double : les calculs du dessin gardent leur précision jusqu'à la sortie en float.
using ValeursBandes = std::array<double, nbBandes>;

} // namespace talve
