/*
 * Pins the rules that guess a family from six sound measurements, with no track name involved.
 * Each row goes through familleDuSon and must give back the exact family and confidence. Many rows
 * sit right on a limit, so a comparison changed from strict to inclusive shows up as a wrong
 * family on the row that names that limit.
 */
#include <gtest/gtest.h>

#include "familles/reconnaissance_son.h"

using namespace talve;

TEST(FamilleDuSon, ReglesEtLeursBornesStrictes)
{
    struct Cas {
        const char* libelle;
        // The three band shares need not add up to exactly 1: the first kick row totals 1.001.
        IndicesSon son; // grave, medium, aigu, coups, largeur, attaques
        Famille famille;
        // 0 is kept for a sound with no energy in any band, whatever its punch and attacks; a
        // sound that matches no rule gets 0.35.
        double confiance;
    };
    // A row that just misses one rule may still meet another. With shares 0.02, 0.94, 0.04 and 4
    // attacks, a punch of 11 gives a snare at 0.5; at 9 the snare rule no longer holds and the
    // voice rule answers with 0.45. Keep the limit values as plain literals: a computed share
    // could round to either side.
    const Cas cas[] = {
        {"aucune bande", {0, 0, 0, 20, 1, 5}, familleIncertaine, 0.0},
        {"kick entre ses silences", {0.95, 0.05, 0.001, 7.5, 0, 3}, kick, 0.6},
        {"punch 6 tout juste : basse", {0.95, 0.05, 0.001, 6.0, 0, 3}, basse, 0.65},
        {"grave 0,85 tout juste : basse", {0.85, 0.15, 0.001, 9.0, 0, 3}, basse, 0.65},
        {"des cymbales sous le kick : batterie", {0.8, 0.14, 0.06, 9.0, 0, 4}, percussions, 0.5},
        {"basse de synthé", {0.9, 0.1, 0.0, 4.0, 0.2, 2}, basse, 0.65},
        {"basse sans air, harmoniques au médium", {0.45, 0.55, 0.005, 5.0, 0, 5}, basse, 0.65},
        {"aigu 0,007 tout juste : ni basse ni mix", {0.45, 0.543, 0.007, 5.0, 0, 2}, familleIncertaine, 0.35},
        {"grave 0,72 tout juste, un peu d'air : mix", {0.72, 0.27, 0.01, 5.0, 0, 2}, mix, 0.45},
        {"charley", {0.0, 0.2, 0.8, 8.0, 0, 5}, charley, 0.65},
        {"ride au corps médium", {0.0, 0.6, 0.4, 8.0, 0, 2}, charley, 0.65},
        {"aigu 0,35 tout juste", {0.05, 0.6, 0.35, 5.0, 0.5, 2}, familleIncertaine, 0.35},
        {"grave 0,25 tout juste : pas un charley", {0.25, 0.1, 0.65, 5.0, 0, 2}, mix, 0.45},
        {"caisse claire", {0.02, 0.94, 0.04, 11.0, 0, 4}, caisseClaire, 0.5},
        {"punch 9 tout juste : pas une caisse, une voix", {0.02, 0.94, 0.04, 9.0, 0, 4}, voix, 0.45},
        {"grave 0,35 tout juste : batterie", {0.35, 0.5, 0.15, 11, 0, 4}, percussions, 0.5},
        {"medium 0,4 tout juste : batterie", {0.3, 0.4, 0.3, 11, 0, 4}, percussions, 0.5},
        {"batterie", {0.6, 0.3, 0.1, 9.5, 0, 5}, percussions, 0.5},
        {"punch 8 tout juste : ni batterie ni mix", {0.6, 0.3, 0.1, 8.0, 0, 5}, familleIncertaine, 0.35},
        {"voix", {0.03, 0.96, 0.01, 6.0, 0, 4.5}, voix, 0.45},
        {"largeur 0,1 tout juste : pas une voix", {0.03, 0.96, 0.01, 6.0, 0.1, 4.5}, familleIncertaine, 0.35},
        {"3 attaques par seconde tout juste", {0.03, 0.96, 0.01, 6.0, 0, 3.0}, familleIncertaine, 0.35},
        {"medium 0,65 tout juste", {0.31, 0.65, 0.04, 6.0, 0, 4.5}, mix, 0.45},
        {"aigu 0,05 tout juste", {0.03, 0.92, 0.05, 6.0, 0, 4.5}, familleIncertaine, 0.35},
        {"mix", {0.3, 0.68, 0.02, 6, 0.3, 2}, mix, 0.45},
        {"grave 0,15 tout juste : pas un mix", {0.15, 0.83, 0.02, 6, 0.3, 2}, familleIncertaine, 0.35},
        {"nappe", {0.0, 1.0, 0.0, 4.0, 3.0, 0.1}, nappe, 0.45},
        {"nappe mono", {0.0, 1.0, 0.0, 4.0, 0.0, 0.2}, nappe, 0.45},
        {"0,5 attaque par seconde tout juste", {0.0, 1.0, 0.0, 4.0, 3.0, 0.5}, familleIncertaine, 0.35},
        {"punch 7,5 tout juste", {0.0, 1.0, 0.0, 7.5, 3.0, 0.1}, familleIncertaine, 0.35},
        {"rien de net : une mélodie", {0.0, 1.0, 0.0, 4.0, 0.3, 1.5}, familleIncertaine, 0.35},
    };
    for (const auto& c : cas) {
        const FamilleChoisie r = familleDuSon(c.son);
        EXPECT_EQ(r.famille, c.famille) << c.libelle;
        // Exact equality suits fixed confidences; one worked out from the measurements could
        // differ in its last bits and fail here.
        EXPECT_EQ(r.confiance, c.confiance) << c.libelle;
    }
}
