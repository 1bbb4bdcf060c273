#pragma once
// La table des mots-clés des noms de piste : 17 groupes testés dans l'ordre, 245 mots en ASCII minuscule.
#include <array>
#include <vector>

#include "familles/familles.h"

namespace talve {

constexpr int nbGroupesMots = 17;

struct GroupeMots {
    Famille famille;
    std::vector<const char*> mots;
    // Des mots qui, présents avec un mot du groupe, donnent une autre famille que le groupe.
    std::vector<const char*> motsAutreFamille = {};
    Famille autreFamille = familleAuto;
};

extern const std::array<GroupeMots, nbGroupesMots> groupesMots;

} // namespace talve
