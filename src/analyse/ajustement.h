#pragma once
// Ajustement des 29 cloches sur la correction dessinée, et table de compensation qui va avec.
#include "analyse/bandes.h"
#include "analyse/dessin.h"
#include "analyse/reglage.h"

namespace talve {

// Dix itérations de Levenberg-Marquardt sur une grille au douzième d'octave ; un dessin non valide
// donne un réglage plat.
Reglage ajuster(const Dessin& dessin, const Bandes& spectre, double frequenceEchantillonnage);

} // namespace talve
