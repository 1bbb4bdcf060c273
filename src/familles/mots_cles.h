#pragma once
// La table des mots-clés des noms de piste : 16 groupes testés dans l'ordre, 235 mots en ASCII minuscule.
#include <array>
#include <vector>

#include "familles/familles.h"

namespace talve {

constexpr int nbGroupesMots = 16;

struct GroupeMots {
    Famille famille;
    std::vector<const char*> mots;
    // Un mot du groupe qui, présent, donne une autre famille que le groupe.
    const char* motAutreFamille = nullptr;
    Famille autreFamille = familleAuto;
};

extern const std::array<GroupeMots, nbGroupesMots> groupesMots;

} // namespace talve
