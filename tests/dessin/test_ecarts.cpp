#include <gtest/gtest.h>

#include <cmath>

#include "dessin/ecarts.h"

using namespace talve;

namespace {
// Dessin fait à la main : ligne visée à 0 dB, lisse = écart voulu sur le cœur.
template <class Ecart>
Dessin dessinAvecEcart(int coeurBas, int coeurHaut, Ecart ecart)
{
    Dessin d;
    d.valide = true;
    d.zoneBas = 5;
    d.zoneHaut = 55;
    d.coeurBas = coeurBas;
    d.coeurHaut = coeurHaut;
    for (int j = d.zoneBas; j <= d.zoneHaut; ++j)
        d.lisse[static_cast<size_t>(j)] = static_cast<float>(ecart(j));
    return d;
}
} // namespace

TEST(Ecarts, ValeursConnues)
{
    struct Cas { const char* nom; Dessin dessin; double ecart, ecartTol, bossesMin, bossesMax; };
    const Cas cas[] = {
        // Un décalage commun ne compte pas : seule la forme compte.
        {"décalage constant", dessinAvecEcart(10, 40, [](int) { return 7.0; }), 0.0, 1e-6, 0.0, 1e-6},
        // ±1 dB d'une bande à l'autre sur 30 bandes : 1 dB efficace, presque tout en bosses et trous.
        {"alternance ±1 dB", dessinAvecEcart(10, 39, [](int j) { return (j % 2) ? 1.0 : -1.0; }), 1.0, 1e-6, 0.95, 1.0},
        // Une pente régulière est de la tendance : l'écart est celui d'une rampe, les bosses n'en sont qu'une
        // petite part (les bords de la gaussienne renormalisée).
        {"pente de 0,5 dB par bande", dessinAvecEcart(10, 40, [](int j) { return 0.5 * j; }),
         0.5 * std::sqrt((31.0 * 31.0 - 1.0) / 12.0), 1e-4, 0.0, 0.9},
    };
    for (const auto& c : cas) {
        const Ecarts e = ecarts(c.dessin, Bandes{});
        EXPECT_NEAR(e.ecart, c.ecart, c.ecartTol) << c.nom;
        EXPECT_GE(e.bossesEtTrous, c.bossesMin) << c.nom;
        EXPECT_LE(e.bossesEtTrous, c.bossesMax) << c.nom;
    }
}

TEST(Ecarts, LaCorrectionQuiAnnuleLEcart)
{
    const Dessin d = dessinAvecEcart(10, 40, [](int j) { return 3.0 * std::sin(j * 0.7) + 0.2 * j; });
    Bandes correction{};
    for (size_t j = 0; j < correction.size(); ++j)
        correction[j] = d.visee[j] - d.lisse[j];
    const Ecarts avant = ecarts(d, Bandes{});
    const Ecarts apres = ecarts(d, correction);
    EXPECT_GT(avant.ecart, 1.0);
    EXPECT_GT(avant.bossesEtTrous, 1.0);
    EXPECT_NEAR(apres.ecart, 0.0, 1e-6);
    EXPECT_NEAR(apres.bossesEtTrous, 0.0, 1e-6);
}

TEST(Ecarts, RienSansCoeurDeTroisBandes)
{
    const auto bosse = [](int j) { return (j % 2) ? 4.0 : -4.0; };
    Dessin invalide = dessinAvecEcart(10, 40, bosse);
    invalide.valide = false;
    struct Cas { const char* nom; Dessin dessin; };
    const Cas cas[] = {
        {"dessin par défaut", Dessin{}},
        {"non valide", invalide},
        {"cœur de 2 bandes", dessinAvecEcart(20, 21, bosse)},
    };
    for (const auto& c : cas) {
        const Ecarts e = ecarts(c.dessin, Bandes{});
        EXPECT_EQ(e.ecart, 0.0) << c.nom;
        EXPECT_EQ(e.bossesEtTrous, 0.0) << c.nom;
    }
    EXPECT_GT(ecarts(dessinAvecEcart(20, 22, bosse), Bandes{}).ecart, 1.0); // trois bandes suffisent
}
