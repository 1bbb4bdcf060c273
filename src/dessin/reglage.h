#pragma once
// Les gains ajustés des cloches et la table de compensation de loudness.
#include "moteur/courbe.h"

namespace talve {

struct Reglage {
    Courbe gains{};            // dB à 100 %, 0 au-delà de nbCloches
    int nbClochesUtiles = 0;
    double frequence = frequenceParDefaut;
    TableCompensation compensation{};
};

} // namespace talve
