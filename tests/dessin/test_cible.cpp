#include <gtest/gtest.h>

#include "dessin/cible.h"

using namespace talve;

TEST(Cible, PenteVisee)
{
    struct Cas { const char* nom; Cible cible; double pente, attendue; };
    const Cas cas[] = {
        {"rose", cibleRose, 2.0, -3.0},
        {"blanc", cibleBlanc, 2.0, 0.0},
        {"brun", cibleBrun, 2.0, -6.0},
        {"libre dans la plage", ciblePenteLibre, -4.5, -4.5},
        {"libre +5 bornée à +3", ciblePenteLibre, 5.0, 3.0},
        {"libre −12 bornée à −9", ciblePenteLibre, -12.0, -9.0},
        {"inconnue 4", 4, 2.0, -3.0},
        {"inconnue −1", -1, 2.0, -3.0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(penteCible(c.cible, c.pente), c.attendue) << c.nom;
}
