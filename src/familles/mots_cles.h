#pragma once
// Le vocabulaire des noms de piste : des groupes de mots entiers et de mots composés, par famille, dans
// l'ordre où ils l'emportent les uns sur les autres quand un nom en tient plusieurs.
#include <array>
#include <vector>

#include "familles/familles.h"

namespace talve {

constexpr int nbGroupesMots = 20;

struct GroupeMots {
    Famille famille;
    // Mots entiers, en ASCII minuscule ; un mot du nom en « s » se lit aussi comme son singulier, si bien
    // qu'un pluriel n'est listé que quand il dit autre chose que le singulier (« drums » et « drum »).
    std::vector<const char*> mots;
    std::vector<const char*> composes = {}; // mots séparés d'une espace : ils priment sur leurs mots
};

// Le premier groupe du nom décide ; un composé compte au rang de son groupe et fait oublier ses mots.
extern const std::array<GroupeMots, nbGroupesMots> groupesMots;

// Des composés qui ne nomment rien, et dont les mots ne doivent pas compter seuls (« gratte-ciel »).
extern const std::vector<const char*> composesSansFamille;

// Des mots sans famille qu'un nom colle à un mot d'instrument (« kickin », « leadvox ») : ils servent à
// découper un mot inconnu, jamais à choisir une famille.
extern const std::vector<const char*> motsDeLiaison;

} // namespace talve
