#pragma once
// L'Amount : le facteur de la correction, de 0 à 2, que l'hôte voit de 0 à 200 %, à 50 % par défaut.
// Le moteur, le processeur, l'éditeur et l'outil partagent ces valeurs.

namespace talve {

constexpr double quantiteMax = 2.0;
constexpr float pourcentParUnite = 100.0f;
constexpr float amountMaxPourcent = static_cast<float>(quantiteMax) * pourcentParUnite;
constexpr float amountDefautPourcent = 50.0f;
// Le pas du paramètre « amount », en %.
constexpr float amountPas = 0.1f;

} // namespace talve
