#include "familles/reconnaissance_son.h"

#include <algorithm>

#include "familles/modele_son.h"

namespace talve {

namespace {
// Sous cette probabilité, aucune famille ne se détache : mieux vaut le dire que corriger pour la mauvaise.
constexpr double probabiliteMinimum = 0.4;
// Le son ne se dit jamais plus sûr qu'un nom de piste.
constexpr double confianceMaximum = 0.9;
// « Instrument (pas sûr) » se dit toujours pas sûr, et la courbe corrige moins fort.
constexpr double confianceIncertaine = 0.35;
} // namespace

FamilleChoisie familleDuSon(const IndicesSon& s)
{
    if (s.grave + s.medium + s.aigu <= 0.0)
        return {familleIncertaine, 0.0};
    const ScoresSon p = probabilitesDuSon(scoresDuSon(modeleSon, entreesDuSon(s)), niveauImmobile(s));
    const auto k = static_cast<size_t>(std::max_element(p.begin(), p.end()) - p.begin());
    if (p[k] < probabiliteMinimum || famillesDuSon[k] == familleIncertaine)
        return {familleIncertaine, std::min(p[k], confianceIncertaine)};
    return {famillesDuSon[k], std::min(p[k], confianceMaximum)};
}

} // namespace talve
