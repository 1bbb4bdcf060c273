#pragma once
// Un nom de piste lu comme un ingénieur l'écrit : casse et accents repliés (composés ou décomposés), puis
// coupé en mots aux espaces, à la ponctuation, aux chiffres et aux passages de minuscule à majuscule.
#include <string>
#include <vector>

namespace talve {

// Les mots du nom, en ASCII minuscule ; une suite de chiffres est un mot à elle seule.
std::vector<std::string> motsDuNom(const std::string& nom);

// Les mots séparés par une espace, avec une espace au début et à la fin.
std::string normaliseNom(const std::string& nom);

} // namespace talve
