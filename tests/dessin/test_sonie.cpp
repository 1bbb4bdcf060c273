#include <gtest/gtest.h>

#include <cmath>

#include "dessin/compensation.h"
#include "dessin/sonie.h"
#include "essai/spectres.h"
#include "moteur/reponse.h"

using namespace talve;

namespace {
double enDb(double puissance) { return 10.0 * std::log10(puissance); }
}

TEST(PonderationK, PointsDeReference)
{
    // Valeurs de la norme, arrondies comme elle les donne.
    struct Cas { double frequence, attenduDb, toleranceDb; };
    const Cas cas[] = {{20.0, -13.3, 0.05}, {1000.0, 0.66, 0.01}, {10000.0, 4.0, 0.05}};
    for (const auto& c : cas)
        EXPECT_NEAR(enDb(ponderationK(c.frequence)), c.attenduDb, c.toleranceDb) << c.frequence << " Hz";
}

TEST(PonderationK, PasseHautEtPlateau)
{
    // Coupe franche sous le passe-haut, plateau de +4 dB tout en haut, montée régulière entre les deux.
    EXPECT_LT(enDb(ponderationK(5.0)), -35.0);
    EXPECT_NEAR(enDb(ponderationK(20000.0)), 4.0, 0.1);
    double precedent = ponderationK(10.0);
    for (double f = 12.0; f < 20000.0; f *= 1.2) {
        EXPECT_GT(ponderationK(f), precedent * 0.999) << f << " Hz";
        precedent = ponderationK(f);
    }
}

namespace {
Courbe courbeEssai()
{
    Courbe g{};
    const float valeurs[] = {0, 2, 4, 3, -2, -6, -9, -4, 0, 3, 6, 2, -1, -3, 0, 1, 5, 4, -8, -12, 0, 2, 3, 1, -2, 0, 6, 9, -3};
    for (size_t k = 0; k < g.size(); ++k)
        g[k] = valeurs[k];
    return g;
}
} // namespace

TEST(TableCompensation, GardeLaSonieAChaqueAmount)
{
    struct Cas { const char* nom; double fs; Bandes spectre; };
    const Cas cas[] = {
        {"rose 48 kHz", 48000, essai::spectreDroit(-20, 0)},
        {"brun 44,1 kHz", 44100, essai::spectreDroit(-20, -3)},
        {"bosselé 22,05 kHz", 22050, essai::avecAlea(essai::spectreDroit(-30, 1), 8, 7)},
        {"bande étroite 96 kHz", 96000, essai::limite(essai::spectreDroit(-10, 0), 200, 3000)},
    };
    const Courbe gains = courbeEssai();
    for (const auto& c : cas) {
        const int n = clochesUtiles(c.fs);
        const TableCompensation table = tableCompensation(gains, n, c.fs, c.spectre);
        EXPECT_EQ(table[0], 0.0f) << c.nom;
        const double reference = essai::sonieDb(c.spectre, c.fs, [](int) { return 0.0; });
        for (int k = 1; k < nbCompensation; ++k) {
            const double quantite = k / 32.0;
            const double corrigee = essai::sonieDb(c.spectre, c.fs, [&](int j) {
                return reponseBanc(gains, n, c.fs, frequenceBande(j), quantite) + table[static_cast<size_t>(k)];
            });
            EXPECT_NEAR(corrigee, reference, 1e-4) << c.nom << ", entrée " << k;
        }
        EXPECT_GT(std::abs(table[32]), 0.1f) << c.nom; // la courbe d'essai change bien la sonie
    }
}

TEST(TableCompensation, ToutAZeroSansCourbeOuSansSpectre)
{
    struct Cas { const char* nom; Courbe gains; double fs; Bandes spectre; };
    const Cas cas[] = {
        {"gains nuls", Courbe{}, 48000, essai::spectreDroit(-20, 0)},
        {"spectre absent", courbeEssai(), 48000, essai::absent()},
        {"spectre tout au-dessus de 0,49 fs", courbeEssai(), 22050,
         essai::limite(essai::spectreDroit(-20, 0), 11000, 30000)},
    };
    for (const auto& c : cas) {
        const TableCompensation table = tableCompensation(c.gains, clochesUtiles(c.fs), c.fs, c.spectre);
        for (int k = 0; k < nbCompensation; ++k)
            EXPECT_EQ(table[static_cast<size_t>(k)], 0.0f) << c.nom << ", entrée " << k;
    }
}
