#include <gtest/gtest.h>

#include <vector>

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

TEST(Familles, ChaqueZoneEstOrdonneeDansLAudible)
{
    // La recherche contient la zone pleine, dans l'audible ; la tendance pèse moins que le détail.
    for (int f = 0; f < nbFamilles; ++f) {
        const auto& z = zoneFamille(f);
        SCOPED_TRACE(nomFamille(f));
        EXPECT_GE(z.bas, 20.0);
        EXPECT_LT(z.bas, z.pleinBas);
        EXPECT_LT(z.pleinBas, z.pleinHaut);
        EXPECT_LT(z.pleinHaut, z.haut);
        EXPECT_LE(z.haut, 20000.0);
        EXPECT_GT(z.tendance, 0.0);
        EXPECT_LT(z.tendance, z.detail);
        EXPECT_LE(z.detail, 1.0);
    }
}

TEST(Familles, ChaqueZoneVaAvecSonInstrument)
{
    // Une ligne perdue ou décalée dans la table donnerait sa zone à un autre instrument : le kick et la basse
    // protègent seuls leur fondamentale et suivent, avec le mix, moins les détails ; la basse descend le plus
    // bas et s'arrête le plus tôt, les cymbales commencent et finissent le plus haut ; aucune voix n'est
    // accentuée pleinement dans le grave.
    std::vector<int> proteges, moinsDeDetail;
    int plusBas = 0, plusHaut = 0, finPleinePlusTot = 0, debutPleinPlusTard = 0;
    for (int f = 0; f < nbFamilles; ++f) {
        const auto& z = zoneFamille(f);
        if (z.protegeFondamentale)
            proteges.push_back(f);
        if (z.detail < 1.0)
            moinsDeDetail.push_back(f);
        plusBas = z.bas < zoneFamille(plusBas).bas ? f : plusBas;
        plusHaut = z.haut > zoneFamille(plusHaut).haut ? f : plusHaut;
        finPleinePlusTot = z.pleinHaut < zoneFamille(finPleinePlusTot).pleinHaut ? f : finPleinePlusTot;
        debutPleinPlusTard = z.pleinBas > zoneFamille(debutPleinPlusTard).pleinBas ? f : debutPleinPlusTard;
    }
    EXPECT_EQ(proteges, (std::vector<int>{kick, basse}));
    EXPECT_EQ(moinsDeDetail, (std::vector<int>{kick, basse, mix}));
    EXPECT_EQ(plusBas, basse);
    EXPECT_EQ(finPleinePlusTot, basse);
    EXPECT_EQ(plusHaut, charley);
    EXPECT_EQ(debutPleinPlusTard, charley);
    EXPECT_GE(zoneFamille(voix).pleinBas, 150.0);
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
