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
    std::vector<const char*> mots;         // mots entiers, en ASCII minuscule, sans leur pluriel en « s »
    std::vector<const char*> composes = {}; // suites de mots séparés d'une espace : elles priment sur leurs mots
};

// Le premier groupe du nom décide ; un composé compte au rang de son groupe et fait oublier ses mots.
extern const std::array<GroupeMots, nbGroupesMots> groupesMots;

// Des composés qui ne nomment rien, et dont les mots ne doivent pas compter seuls (« gratte-ciel »).
extern const std::vector<const char*> composesSansFamille;

// Des mots sans famille qu'un nom colle à un mot d'instrument (« kickin », « leadvox ») : ils servent à
// découper un mot inconnu, jamais à choisir une famille.
extern const std::vector<const char*> motsDeLiaison;

} // namespace talve
