#include <gtest/gtest.h>

#include "dessin/decalage.h"
#include "dessin/sonie.h"
#include "essai/spectres.h"

using namespace talve;

namespace {
ValeursBandes surBandes(int bas, int haut, double valeur)
{
    ValeursBandes v{};
    for (int j = bas; j <= haut; ++j)
        v[static_cast<size_t>(j)] = valeur;
    return v;
}
} // namespace

TEST(Decalage, MonteeParLesAccentuationsDescenteParLesPoids)
{
    // Remonter la courbe suit les poids d'accentuation, la baisser suit les poids de sonie ;
    // la sonie est gardée tant que le décalage ne bute pas sur +6 ou −9 dB.
    const Bandes spectre = essai::avecAlea(essai::spectreDroit(-20, -1), 4, 9);
    const SonieK reference = sonieK(spectre, 48000);
    ValeursBandes montee{}, descente{};
    for (int j = 15; j <= 45; ++j) {
        montee[static_cast<size_t>(j)] = (j % 3) / 2.0;
        descente[static_cast<size_t>(j)] = 1.0 - (j % 4) / 4.0;
    }
    struct Cas { const char* nom; ValeursBandes correction, montee, descente; bool monte; double bute; };
    const Cas cas[] = {
        {"coupe : on remonte", surBandes(20, 40, -3), montee, descente, true, 0},
        {"accentuation : on baisse", surBandes(20, 40, 2), montee, descente, false, 0},
        {"coupe sans accentuation possible", surBandes(20, 40, -3), ValeursBandes{}, descente, true, 6},
        {"accentuation sans baisse possible", surBandes(20, 40, 2), montee, ValeursBandes{}, false, -9},
    };
    for (const auto& c : cas) {
        const Decalage d = decalageNeutre(c.correction, c.montee, c.descente, reference);
        EXPECT_EQ(d.y > 0, c.monte) << c.nom;
        const ValeursBandes& poids = c.monte ? c.montee : c.descente;
        for (size_t j = 0; j < nbBandes; ++j)
            EXPECT_NEAR(d.niveaux[j], c.correction[j] + poids[j] * d.y, 1e-12) << c.nom << ", bande " << j;
        const double sonie = essai::sonieDb(spectre, 48000, [&](int j) { return d.niveaux[static_cast<size_t>(j)]; });
        const double sansCorrection = essai::sonieDb(spectre, 48000, [](int) { return 0.0; });
        if (c.bute == 0) {
            EXPECT_NEAR(sonie, sansCorrection, 1e-6) << c.nom;
        } else {
            EXPECT_EQ(d.y, c.bute) << c.nom;
        }
    }
}

TEST(Decalage, BorneParBande)
{
    // Le décalage monte jusqu'à +6 dB ; les bandes déjà accentuées s'arrêtent au plafond.
    const Bandes spectre = essai::spectreDroit(-20, 0);
    ValeursBandes correction = surBandes(10, 50, -8.5);
    for (size_t j = 30; j <= 32; ++j)
        correction[j] = 5.0;
    const Decalage d = decalageNeutre(correction, surBandes(10, 50, 1.0), surBandes(10, 50, 1.0), sonieK(spectre, 48000));
    EXPECT_EQ(d.y, correctionMax);
    for (size_t j = 0; j < nbBandes; ++j) {
        EXPECT_LE(d.niveaux[j], correctionMax) << j;
        EXPECT_GE(d.niveaux[j], correctionMin) << j;
    }
    EXPECT_EQ(d.niveaux[31], correctionMax);
    EXPECT_EQ(d.niveaux[20], -2.5);
}
