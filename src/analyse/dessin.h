#pragma once
// Le dessin de la correction sur les bandes d'analyse.
#include "analyse/bandes.h"

namespace talve {

struct Dessin {
    bool valide = false;
    Bandes correction{};   // à 100 % d'Amount, 0 hors de la zone
    Bandes lisse{};        // lisser3 du spectre
    Bandes visee{};        // ligne visée dans la zone, 0 ailleurs
    int zoneBas = 0, zoneHaut = -1;
    int coeurBas = 0, coeurHaut = -1;
};

} // namespace talve
