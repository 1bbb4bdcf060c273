#pragma once
// Reconnaissance de la famille par le nom de la piste, arbitrée par le son.
#include <string>

#include "familles/familles.h"
#include "familles/reconnaissance_son.h"

namespace talve {

// Minuscules ASCII, accents du latin repliés, une espace par autre caractère ; commence et finit par une espace.
std::string normaliseNom(const std::string& nom);

// La famille que nomme la piste ; familleAuto quand le nom n'en dit rien.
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
