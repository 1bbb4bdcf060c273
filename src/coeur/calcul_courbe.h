#pragma once
// La courbe d'un Appris : famille et confiance, pente, dessin, correction figée, ajustement.
// La publication vers le fil audio est faite par le moteur.
#include "coeur/appris.h"
#include "coeur/reference.h"
#include "dessin/dessin.h"
#include "dessin/reglage.h"
#include "familles/familles.h"

namespace talve {

struct CourbeCalculee {
    Dessin dessin;
    Reglage reglage;
    Famille familleUtilisee = familleIncertaine;
    double confianceUtilisee = 0.0;
};

// La première fois, fige la correction dessinée dans l'Appris (aCourbe) ; ensuite, la correction
// figée l'emporte sur ce que dirait le spectre, et seuls le dessin et l'ajustement sont refaits.
// Un appris fait sur la référence la vise si elle est là, la pente sinon.
CourbeCalculee calculerCourbe(Appris& appris, double frequenceEchantillonnage, const Reference& reference = {});

} // namespace talve
