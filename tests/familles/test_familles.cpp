/*
 * Pins the family table: names by index, the fallback for unknown values, the frequency zones of
 * sample rows and the precedence of a manual choice. Expected values are literals compared with
 * exact equality, so a deliberate change to the table has to be made here too.
 */
#include <gtest/gtest.h>

#include "familles/familles.h"

using namespace talve;

TEST(Familles, NomsDansLOrdreDuParametre)
{
    const char* attendus[] = {"Auto", "Kick", "Caisse claire / clap", "Charley / cymbales", "Percussions / kit",
                              "Basse / 808", "Voix", "Guitare / cordes pincées", "Piano / clavier / synthé",
                              "Nappe / pad", "Cuivres", "Cordes", "Bois / flûte", "Mix / bus complet",
                              "Instrument (pas sûr)"};
    for (int i = 0; i < nbFamilles; ++i)
        EXPECT_EQ(nomFamille(i), attendus[i]) << i;
}

TEST(Familles, HorsDesValeursConnues)
{
    // 15 is the first value past the names, whose indices run from 0 to 14. The lowest int is
    // written as a subtraction because 2147483648 does not fit in an int.
    for (int v : {-1, 15, 1000, -2147483647 - 1}) {
        EXPECT_EQ(nomFamille(v), "?") << v;
        // Comparing addresses shows that the value lands on the table's own row, not merely on
        // equal numbers.
        EXPECT_EQ(&zoneFamille(v), &zonesFamilles[familleIncertaine]) << v;
    }
}

TEST(Familles, ZonesDeQuelquesLignes)
{
    // Une ligne perdue ou décalée dans la table se voit sur ces points de repère.
    struct Cas { int famille; double bas, haut, pleinBas, pleinHaut, detail, tendance; bool protege; };
    const Cas cas[] = {
        {familleAuto, 60, 12000, 100, 6000, 1.0, 0.30, false},
        {kick, 30, 9000, 40, 5000, 0.6, 0.20, true},
        {charley, 250, 18000, 2500, 14000, 1.0, 0.35, false},
        {basse, 28, 6000, 35, 1500, 0.6, 0.25, true},
        {voix, 90, 14000, 160, 4500, 1.0, 0.40, false},
        {bois, 50, 14000, 150, 8000, 1.0, 0.40, false},
        {mix, 30, 16000, 40, 12000, 0.8, 0.25, false},
        {familleIncertaine, 60, 12000, 110, 6000, 1.0, 0.30, false},
    };
    for (const auto& c : cas) {
        const auto& z = zoneFamille(c.famille);
        EXPECT_EQ(z.bas, c.bas) << c.famille;
        EXPECT_EQ(z.haut, c.haut) << c.famille;
        EXPECT_EQ(z.pleinBas, c.pleinBas) << c.famille;
        EXPECT_EQ(z.pleinHaut, c.pleinHaut) << c.famille;
        EXPECT_EQ(z.detail, c.detail) << c.famille;
        EXPECT_EQ(z.tendance, c.tendance) << c.famille;
        EXPECT_EQ(z.protegeFondamentale, c.protege) << c.famille;
    }
    // Both protected rows already appear in the sample above, so a total of 2 means that no row
    // left out of it sets the flag.
    int proteges = 0;
    for (const auto& z : zonesFamilles)
        proteges += z.protegeFondamentale ? 1 : 0;
    EXPECT_EQ(proteges, 2); // seuls le kick et la basse protègent leur fondamentale
}

TEST(Familles, LeChoixManuelLEmporte)
{
    const auto manuel = familleUtilisee(cordes, voix, 0.35);
    EXPECT_EQ(manuel.famille, cordes);
    EXPECT_EQ(manuel.confiance, 1.0);
    // With familleAuto, the recognised family and its confidence pass through unchanged; the
    // manual choice above replaced 0.35 with 1.
    const auto automatique = familleUtilisee(familleAuto, voix, 0.35);
    EXPECT_EQ(automatique.famille, voix);
    EXPECT_EQ(automatique.confiance, 0.35);
}
