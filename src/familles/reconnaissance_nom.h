#pragma once
// Reconnaissance de la famille par le nom de la piste, arbitrée par le son.
#include <string>

#include "familles/familles.h"
#include "familles/mots_du_nom.h"
#include "familles/reconnaissance_son.h"

namespace talve {

// La famille que nomme la piste, lue mot à mot (voir mots_cles.h) ; familleAuto quand le nom n'en dit rien.
Famille familleDuNom(const std::string& nom);

struct Reconnaissance {
    Famille reconnue;
    double confiance;
    bool parLeNom;    // sinon par le son
    std::string note; // vide sauf quand le son contredit le nom
};

// Le nom d'abord, sauf si le son le contredit nettement ; le son sinon.
Reconnaissance reconnaitFamille(const std::string& nom, const IndicesSon& son);

} // namespace talve
