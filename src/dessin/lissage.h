#pragma once
#include "ecoute/bandes.h"

namespace talve {

// Lissage sur trois bandes (¼, ½, ¼) en puissance, qui ignore les bandes absentes.
Bandes lisser3(const Bandes& entree);

} // namespace talve
