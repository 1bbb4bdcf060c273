#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ecoute/caracteristiques.h"
#include "ecoute/traits_son.h"
#include "essai/ecoute.h"
#include "essai/frequence.h"

using namespace talve;
using namespace talve::essai;

namespace {
constexpr double fs = essai::frequenceEssai;

IndicesSon traitsDe(const Signal& gauche, const Signal& droite)
{
    Ecoute e(fs);
    e.ecouter(gauche, droite);
    const double seuil = e.analyseur.mesurer().seuil;
    const Bandes spectre = e.analyseur.spectreFiltre(seuil);
    const Caracteristiques c =
        caracteristiquesDuSon(spectre, e.analyseur.energiesStereo(seuil), e.analyseur.histogramme(), seuil,
                              e.analyseur.nombreAttaques(), e.analyseur.mesurer().secondes);
    return traitsDuSon(e.analyseur, seuil, c, spectre);
}

// Des morceaux de 0,5 s, alternativement a et b.
Signal alterne(const Signal& a, const Signal& b, double secondes)
{
    const auto demi = static_cast<std::size_t>(0.5 * fs);
    Signal s(static_cast<std::size_t>(secondes * fs));
    for (std::size_t n = 0; n < s.size(); ++n)
        s[n] = ((n / demi) % 2 == 0 ? a : b)[n % a.size()];
    return s;
}
} // namespace

TEST(Timbre, TonaliteFluxEtVariation)
{
    const Signal blanc = auNiveau(bruitBlanc(22.0, fs, 31), -20.0);
    const Signal la = auNiveau(sinus(22.0, fs, 440.0, 0.5), -20.0);
    const Signal salves = alterne(blanc, auNiveau(bruitBlanc(22.0, fs, 32), -45.0), 22.0);
    struct Cas {
        const char* libelle;
        Signal signal;
        double tonaliteMin, tonaliteMax, fluxMax, variationMin, variationMax;
    };
    const Cas cas[] = {
        // Une case d'un bruit suit une loi exponentielle : E[log2 p] − log2 E[p] = −γ / ln 2 ≈ −0,83.
        {"bruit blanc", blanc, -1.0, -0.65, 0.05, 0.0, 1.5},
        {"sinus tenu", la, -60.0, -8.0, 0.001, 0.0, 0.2}, // 4,4 périodes par bloc : un peu de houle
        // Une piste qui saute de 25 dB deux fois par seconde : deux blocs sur cent y gagnent 25 dB d'écart.
        {"bruit qui s'ouvre et se ferme", salves, -1.2, -0.5, 2.0, 0.5, 30.0},
    };
    for (const auto& c : cas) {
        const IndicesSon s = traitsDe(c.signal, c.signal);
        EXPECT_GT(s.tonalite, c.tonaliteMin) << c.libelle;
        EXPECT_LT(s.tonalite, c.tonaliteMax) << c.libelle;
        EXPECT_LT(s.flux, c.fluxMax) << c.libelle;
        EXPECT_GE(s.variation, c.variationMin) << c.libelle;
        EXPECT_LT(s.variation, c.variationMax) << c.libelle;
    }
    const IndicesSon ouvert = traitsDe(salves, salves), tenu = traitsDe(blanc, blanc);
    EXPECT_GT(ouvert.flux, 10.0 * tenu.flux);
    EXPECT_GT(ouvert.variation, tenu.variation + 0.3);
    EXPECT_GT(ouvert.etalement, 5.0 * tenu.etalement);
}

TEST(Timbre, LeBruitRoseRemplitChaqueTrancheSelonSesBandes)
{
    const Signal g = auNiveau(bruitRose(22.0, fs, 33), -20.0), d = auNiveau(bruitRose(22.0, fs, 34), -20.0);
    const IndicesSon s = traitsDe(g, d);
    // Même puissance dans les 61 bandes : chaque tranche en tient autant que de bandes.
    const double bandes[nbTranches] = {10, 8, 8, 8, 8, 8, 6, 5};
    for (int t = 0; t < nbTranches; ++t)
        EXPECT_NEAR(s.tranches[static_cast<size_t>(t)], std::log2(bandes[t] / nbBandes), 0.05) << t;
    EXPECT_NEAR(s.centre, 30.0 / bandesParOctave, 0.05); // la bande du milieu
    EXPECT_LT(s.etalement, 2.0);                         // un niveau qui ne bouge presque pas
    EXPECT_NEAR(s.mediane, 0.0, 1.0);
}

TEST(Timbre, UnePisteMuetteLaisseToutAZero)
{
    const IndicesSon s = traitsDe(silence(3.0, fs), silence(3.0, fs));
    EXPECT_EQ(s.tonalite + s.flux + s.variation + s.etalement + s.mediane + s.centre, 0.0);
}
