#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cas_modele_son.h"
#include "familles/calcul_exact.h"
#include "familles/modele_son.h"
#include "familles/reconnaissance_son.h"

using namespace talve;

namespace {

// Des traits qui donnent ces entrées au modèle (les bornes d'entreesDuSon mises à part).
IndicesSon indicesDe(const EntreesSon& e)
{
    IndicesSon s{1.0, 0.0, 0.0, e[10], e[9], e[11]};
    std::copy(e.begin(), e.begin() + nbTranches, s.tranches.begin());
    s.centre = e[8];
    s.tonalite = e[12];
    s.flux = e[13];
    s.variation = e[14];
    s.etalement = e[15];
    s.mediane = e[16];
    return s;
}

} // namespace

TEST(CalculExact, LogarithmeEtExponentielleEnBase2)
{
    for (double x : {1e-300, 1e-20, 0.001, 0.5, 0.70710678, 0.7071068, 1.0, 1.5, 2.0, 3.0, 1000.0, 1e20, 1e300})
        EXPECT_NEAR(log2Exact(x), std::log2(x), 1e-12 * std::max(1.0, std::abs(std::log2(x)))) << x;
    for (double x : {-999.5, -60.3, -1.0, -0.5, -0.25, 0.0, 0.25, 0.5, 0.9999, 1.0, 7.7, 60.3, 1000.0})
        EXPECT_NEAR(exp2Exact(x) / std::exp2(x), 1.0, 1e-12) << x;
    EXPECT_EQ(exp2Exact(-1001.0), 0.0);
    EXPECT_EQ(exp2Exact(3.0), 8.0);
    EXPECT_EQ(log2Exact(0.25), -2.0);
}

// Les scores que tools/corpus/apprendre.py a calculés en Python pour un fichier de chaque famille : le
// plug-in doit les retrouver au bit près, sinon le modèle mesuré n'est pas celui qui tourne.
TEST(ModeleSon, LesScoresDuScriptAuBitPres)
{
    for (const auto& c : casModeleSon) {
        const ScoresSon s = scoresDuSon(modeleSon, c.entrees);
        for (int k = 0; k < nbFamillesSon; ++k)
            EXPECT_EQ(s[static_cast<size_t>(k)], c.scores[static_cast<size_t>(k)]) << c.fichier << " " << k;
    }
}

TEST(FamilleDuSon, LaPlusProbableOuPasSur)
{
    // Chaque fichier de référence, et des mélanges deux à deux, qui laissent parfois le modèle indécis.
    for (const auto& a : casModeleSon)
        for (const auto& b : casModeleSon)
            for (double t : {0.0, 0.35, 0.5}) {
                EntreesSon e{};
                for (int d = 0; d < nbEntrees; ++d)
                    e[static_cast<size_t>(d)] =
                        (1.0 - t) * a.entrees[static_cast<size_t>(d)] + t * b.entrees[static_cast<size_t>(d)];
                const IndicesSon s = indicesDe(e);
                const ScoresSon p = probabilitesDuSon(scoresDuSon(modeleSon, entreesDuSon(s)), niveauImmobile(s));
                const auto k = static_cast<size_t>(std::max_element(p.begin(), p.end()) - p.begin());
                const FamilleChoisie r = familleDuSon(s);
                SCOPED_TRACE(std::string(a.fichier) + " / " + b.fichier + " " + std::to_string(t));
                if (p[k] < 0.4 || famillesDuSon[k] == familleIncertaine) {
                    EXPECT_EQ(r.famille, familleIncertaine);
                    EXPECT_EQ(r.confiance, std::min(p[k], 0.35)); // toujours « pas sûr »
                } else {
                    EXPECT_EQ(r.famille, famillesDuSon[k]);
                    EXPECT_EQ(r.confiance, std::min(p[k], 0.9)); // jamais plus sûr qu'un nom
                }
            }
}

TEST(FamilleDuSon, ChaqueFichierDeReferenceDansSaFamille)
{
    for (int k = 0; k < nbFamillesSon; ++k)
        EXPECT_EQ(familleDuSon(indicesDe(casModeleSon[k].entrees)).famille, famillesDuSon[static_cast<size_t>(k)])
            << casModeleSon[k].fichier;
}

TEST(FamilleDuSon, UnNiveauImmobileNEstPasUneBatterie)
{
    for (const auto& c : casModeleSon) {
        IndicesSon s = indicesDe(c.entrees);
        s.coups = 1.0;
        s.attaques = 0.2;
        const Famille f = familleDuSon(s).famille;
        EXPECT_TRUE(f != kick && f != caisseClaire && f != charley && f != percussions) << c.fichier;
        const ScoresSon p = probabilitesDuSon(scoresDuSon(modeleSon, entreesDuSon(s)), true);
        double total = 0.0;
        for (double v : p)
            total += v;
        EXPECT_NEAR(total, 1.0, 1e-12);
    }
}

TEST(FamilleDuSon, SansAucuneBande)
{
    const FamilleChoisie r = familleDuSon({0, 0, 0, 20, 1, 5});
    EXPECT_EQ(r.famille, familleIncertaine);
    EXPECT_EQ(r.confiance, 0.0);
}
