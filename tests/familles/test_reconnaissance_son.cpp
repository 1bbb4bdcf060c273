#include <gtest/gtest.h>

#include "familles/reconnaissance_son.h"

using namespace talve;

TEST(FamilleDuSon, ReglesEtLeursBornesStrictes)
{
    struct Cas {
        const char* libelle;
        IndicesSon son; // grave, medium, aigu, coups, largeur
        Famille famille;
        double confiance;
    };
    const Cas cas[] = {
        {"aucune bande", {0, 0, 0, 20, 1}, familleIncertaine, 0.0},
        {"kick", {0.73, 0.2, 0.07, 9.6, 0}, kick, 0.6},
        {"punch 9,5 tout juste : basse", {0.73, 0.2, 0.07, 9.5, 0}, basse, 0.65},
        {"basse", {0.9, 0.1, 0.0, 0.0, 0}, basse, 0.65},
        {"grave 0,72 tout juste : pas une basse", {0.72, 0.2, 0.08, 9.6, 0}, percussions, 0.5},
        {"charley", {0.09, 0.31, 0.6, 0, 0}, charley, 0.65},
        {"aigu 0,5 tout juste", {0.05, 0.45, 0.5, 0, 0}, familleIncertaine, 0.35},
        {"brillant à grave 0,1 : ni charley ni percussions", {0.1, 0.3, 0.6, 9.0, 0}, familleIncertaine, 0.35},
        {"caisse claire", {0.2, 0.5, 0.3, 10.5, 0}, caisseClaire, 0.5},
        {"punch 10 tout juste : percussions", {0.2, 0.5, 0.3, 10.0, 0}, percussions, 0.5},
        {"grave 0,35 tout juste : percussions", {0.35, 0.5, 0.15, 11, 0}, percussions, 0.5},
        {"medium 0,4 tout juste : percussions", {0.3, 0.4, 0.3, 11, 0}, percussions, 0.5},
        {"percussions", {0.4, 0.3, 0.3, 8.5, 0}, percussions, 0.5},
        {"mix", {0.3, 0.5, 0.2, 5, 0}, mix, 0.45},
        {"punch 8 tout juste : ni percussions ni mix", {0.3, 0.5, 0.2, 8.0, 0}, familleIncertaine, 0.35},
        {"aigu 0,08 tout juste : pas un mix", {0.3, 0.62, 0.08, 2, 0}, familleIncertaine, 0.35},
        {"grave 0,2 tout juste : pas un mix", {0.2, 0.6, 0.2, 2, 0}, familleIncertaine, 0.35},
        {"nappe", {0.15, 0.8, 0.05, 3, 0.3}, nappe, 0.45},
        {"largeur 0,25 tout juste", {0.15, 0.8, 0.05, 3, 0.25}, familleIncertaine, 0.35},
        {"punch 4,5 tout juste", {0.15, 0.8, 0.05, 4.5, 0.3}, familleIncertaine, 0.35},
        {"rien de net", {0.15, 0.8, 0.05, 6, 0}, familleIncertaine, 0.35},
    };
    for (const auto& c : cas) {
        const FamilleChoisie r = familleDuSon(c.son);
        EXPECT_EQ(r.famille, c.famille) << c.libelle;
        EXPECT_EQ(r.confiance, c.confiance) << c.libelle;
    }
}
