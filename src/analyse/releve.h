#pragma once
// L'instantané que le travailleur publie pour l'éditeur, copié entier sous le verrou du moteur.
#include <string>

#include "analyse/appris.h"
#include "analyse/dessin.h"
#include "analyse/reglage.h"

namespace talve {

struct Releve {
    bool reecoute = false;        // réécoute en cours, l'ancienne courbe reste en place
    double secondes = 0;          // secondes de son : en direct pendant l'écoute, sinon celles de l'appris
    bool aSpectre = false;
    Bandes spectreAffiche{};
    Appris copieAppris;
    Dessin dessin;
    Reglage reglage;
    int familleUtilisee = familleIncertaine;
    double confianceUtilisee = 0;
    std::string nomPiste;
};

} // namespace talve
