#pragma once
// Ce que la confiance d'une reconnaissance veut dire pour l'utilisateur : la fenêtre et l'outil disent
// les mêmes mots aux mêmes seuils.

namespace talve {

constexpr double confianceSure = 0.8;
constexpr double confianceMoyenne = 0.55;

// « sûr », « assez sûr » ou « pas sûr, je corrige moins fort », en UTF-8.
const char* motConfiance(double confiance);

} // namespace talve
