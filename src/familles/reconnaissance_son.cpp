#include "familles/reconnaissance_son.h"

namespace talve {

namespace {
// Seuils des règles ; toutes les comparaisons sont strictes.
constexpr double graveDominant = 0.72;
constexpr double graveAbsent = 0.1;
constexpr double graveModere = 0.35;
constexpr double graveMix = 0.2;
constexpr double aiguDominant = 0.5;
constexpr double aiguMix = 0.08;
constexpr double mediumCaisse = 0.4;
constexpr double coupsKick = 9.5;
constexpr double coupsCaisse = 10.0;
constexpr double coupsPercussif = 8.0;
constexpr double coupsNappe = 4.5;
constexpr double largeurNappe = 0.25;

constexpr double confianceNulle = 0.0;
constexpr double confianceKick = 0.6;
constexpr double confianceForte = 0.65;
constexpr double confianceMoyenne = 0.5;
constexpr double confianceFaible = 0.45;
constexpr double confianceDefaut = 0.35;
} // namespace

FamilleChoisie familleDuSon(const IndicesSon& s)
{
    if (s.grave + s.medium + s.aigu <= 0.0)
        return {familleIncertaine, confianceNulle};
    if (s.grave > graveDominant && s.coups > coupsKick)
        return {kick, confianceKick};
    if (s.grave > graveDominant)
        return {basse, confianceForte};
    if (s.aigu > aiguDominant && s.grave < graveAbsent)
        return {charley, confianceForte};
    if (s.coups > coupsCaisse && s.grave < graveModere && s.medium > mediumCaisse)
        return {caisseClaire, confianceMoyenne};
    if (s.coups > coupsPercussif && s.grave > graveAbsent)
        return {percussions, confianceMoyenne};
    if (s.grave > graveMix && s.aigu > aiguMix && s.coups < coupsPercussif)
        return {mix, confianceFaible};
    if (s.coups < coupsNappe && s.largeur > largeurNappe)
        return {nappe, confianceFaible};
    return {familleIncertaine, confianceDefaut};
}

} // namespace talve
