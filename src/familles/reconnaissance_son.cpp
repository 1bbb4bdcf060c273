#include "familles/reconnaissance_son.h"

namespace talve {

namespace {
// Seuils des règles, toutes strictes, mesurés sur des enregistrements d'instruments (voir le README).
constexpr double graveKick = 0.85;       // les kicks échantillonnés ont 0,93 et plus
constexpr double graveDominant = 0.72;
constexpr double graveBasse = 0.4;       // une basse électrique garde ses harmoniques dans le médium
constexpr double graveAbsent = 0.1;
constexpr double graveCharley = 0.25;
constexpr double graveModere = 0.35;
constexpr double graveMix = 0.15;
constexpr double aiguSansCymbale = 0.02; // un kick ou une basse : presque rien au-dessus de 4,5 kHz
constexpr double aiguSourd = 0.007;      // sous ce seuil, pas d'air : une basse ; au-dessus, un mix
constexpr double aiguCharley = 0.35;     // une ride garde un corps entre 2 et 4,5 kHz
constexpr double aiguVoix = 0.05;
constexpr double mediumCaisse = 0.4;
constexpr double mediumVoix = 0.65;
// Des coups séparés par des silences plafonnent vers 9 dB : le plancher du kick est plus bas.
constexpr double coupsKick = 6.0;
constexpr double coupsCaisse = 9.0;
constexpr double coupsPercussif = 8.0;
constexpr double coupsNappe = 7.5;
constexpr double largeurVoix = 0.1;  // une voix se prend à un micro
constexpr double attaquesVoix = 3.0; // des syllabes
constexpr double attaquesNappe = 0.5;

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
    if (s.grave > graveKick && s.aigu < aiguSansCymbale && s.coups > coupsKick)
        return {kick, confianceKick};
    if ((s.grave > graveDominant && s.aigu < aiguSansCymbale) || (s.grave > graveBasse && s.aigu < aiguSourd))
        return {basse, confianceForte};
    if (s.aigu > aiguCharley && s.grave < graveCharley)
        return {charley, confianceForte};
    if (s.coups > coupsCaisse && s.grave < graveModere && s.medium > mediumCaisse)
        return {caisseClaire, confianceMoyenne};
    if (s.coups > coupsPercussif && s.grave > graveAbsent)
        return {percussions, confianceMoyenne};
    if (s.largeur < largeurVoix && s.medium > mediumVoix && s.attaques > attaquesVoix && s.aigu < aiguVoix)
        return {voix, confianceFaible};
    if (s.grave > graveMix && s.aigu > aiguSourd && s.coups < coupsPercussif)
        return {mix, confianceFaible};
    if (s.attaques < attaquesNappe && s.coups < coupsNappe)
        return {nappe, confianceFaible};
    return {familleIncertaine, confianceDefaut};
}

} // namespace talve
