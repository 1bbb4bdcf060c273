// Les valeurs que les vues tirent du relevé, sans rien dessiner : la correction aux points d'affichage,
// la coupure haute, les écarts et ce qui les fait recalculer.
#include <gtest/gtest.h>

#include "vues/valeurs_vues.h"

namespace talve {
namespace {

// Un réglage de cloches toutes à +3 dB, à la fréquence donnée.
Affichage avecReglage(double fs, float quantite = 1.0f)
{
    Affichage a;
    a.courbePresente = true;
    a.releve.reglage.nbClochesUtiles = nbCloches;
    a.releve.reglage.gains.fill(3.0f);
    a.releve.reglage.frequence = fs;
    a.releve.numeroCourbe = 7;
    deriverValeurs(a, {quantite, 0.0f, 1.0f});
    return a;
}

TEST(ValeursVues, NullesAuDelaDe045FoisLaFrequence)
{
    for (const double fs : {32000.0, 44100.0, 48000.0}) {
        const auto a = avecReglage(fs);
        const double limite = partNyquistCloches * fs;
        for (size_t j = 0; j < a.correctionBandes.size(); ++j) {
            if (frequenceBande(static_cast<int>(j)) < limite)
                EXPECT_NE(a.correctionBandes[j], 0.0f) << fs << " Hz, bande " << j;
            else
                EXPECT_EQ(a.correctionBandes[j], 0.0f) << fs << " Hz, bande " << j;
        }
        for (size_t i = 0; i < a.courbeAppliquee.size(); ++i) {
            const bool dedans = frequenceAffichage(static_cast<int>(i)) < limite;
            EXPECT_EQ(a.courbeAppliquee[i] != 0.0f, dedans) << fs << " Hz, point " << i;
            EXPECT_EQ(a.courbePleine[i] != 0.0f, dedans) << fs << " Hz, point " << i;
        }
    }
    EXPECT_DOUBLE_EQ(frequenceAffichage(0), 20.0);
    EXPECT_NEAR(frequenceAffichage(nbPointsAffichage - 1), 20000.0, 1e-9);
}

TEST(ValeursVues, AmountZeroLaisseLaCourbePleineEtSansCourbeToutEstNul)
{
    const auto zero = avecReglage(48000, 0.0f);
    const auto demi = avecReglage(48000, 0.5f);
    for (size_t i = 0; i < zero.courbeAppliquee.size(); ++i) {
        EXPECT_EQ(zero.courbeAppliquee[i], 0.0f) << i;
        EXPECT_EQ(zero.courbePleine[i], demi.courbePleine[i]) << i;
    }
    EXPECT_NEAR(demi.courbeAppliquee[100] / demi.courbePleine[100], 0.5f, 0.05f) << "l'Amount met la correction à l'échelle";

    Affichage sans;
    sans.releve.reglage.nbClochesUtiles = nbCloches;
    sans.releve.reglage.gains.fill(3.0f);
    deriverValeurs(sans, {1.0f, 0.0f, 1.0f});
    for (size_t i = 0; i < sans.courbeAppliquee.size(); ++i)
        EXPECT_TRUE(sans.courbeAppliquee[i] == 0.0f && sans.courbePleine[i] == 0.0f) << i;
}

TEST(ValeursVues, RecalculeSeulementQuandQuelqueChoseABouge)
{
    auto a = avecReglage(48000, 1.0f);
    const ValeursMoteur meme{1.0f, 0.0f, 1.0f};
    EXPECT_FALSE(deriverValeurs(a, meme));
    struct Cas { const char* nom; ValeursMoteur v; bool recalcule; };
    const Cas cas[] = {
        {"Amount sous la tolérance", {1.00005f, 0.0f, 1.0f}, false},
        {"Amount", {1.0002f, 0.0f, 1.0f}, true},
        {"compensation sous la tolérance", {1.0f, 0.0005f, 1.0f}, false},
        {"compensation", {1.0f, 0.002f, 1.0f}, true},
        {"fondu", {1.0f, 0.0f, 0.9997f}, true},
    };
    for (const auto& c : cas) {
        auto copie = a;
        EXPECT_EQ(deriverValeurs(copie, c.v), c.recalcule) << c.nom;
    }
    auto nouvelle = a;
    ++nouvelle.releve.numeroCourbe;
    EXPECT_TRUE(deriverValeurs(nouvelle, meme)) << "nouvelle courbe";
    a.releve.dessin.coeurHaut = 40;
    EXPECT_TRUE(deriverValeurs(a, meme)) << "un nouveau cœur";

    // Une courbe qui disparaît sans nouvelle publication ne reste pas affichée.
    auto perdue = avecReglage(48000, 1.0f);
    perdue.courbePresente = false;
    EXPECT_TRUE(deriverValeurs(perdue, meme));
    EXPECT_EQ(perdue.courbePleine[100], 0.0f);
    EXPECT_EQ(perdue.courbeAppliquee[100], 0.0f);

    // Un Amount qui bouge change la courbe appliquée, pas la courbe pleine.
    auto b = avecReglage(48000, 1.0f);
    const auto pleine = b.courbePleine;
    deriverValeurs(b, {2.0f, 0.0f, 1.0f});
    EXPECT_EQ(b.courbePleine, pleine);
    EXPECT_NEAR(b.courbeAppliquee[100] / pleine[100], 2.0f, 0.2f);
}

// Le travailleur publie une courbe au fil audio, puis son relevé : un tic entre les deux garde l'ancienne
// courbe (le relevé la décrit encore), et le tic qui suit le relevé calcule la nouvelle, même quand
// le fil audio l'a déjà prise.
TEST(ValeursVues, UneCourbePublieeAvantSonReleveSeCalculeQuandLeReleveArrive)
{
    auto a = avecReglage(48000, 1.0f);
    const ValeursMoteur moteur{1.0f, 0.0f, 1.0f};
    EXPECT_FALSE(deriverValeurs(a, moteur)) << "tic entre la publication et le relevé : rien de neuf à montrer";
    EXPECT_GT(a.courbePleine[100], 0.0f);

    a.releve.reglage.gains.fill(-3.0f);
    ++a.releve.numeroCourbe;
    EXPECT_TRUE(deriverValeurs(a, moteur));
    EXPECT_LT(a.courbePleine[100], 0.0f);
    EXPECT_LT(a.courbeAppliquee[100], 0.0f);
}

} // namespace
} // namespace talve
