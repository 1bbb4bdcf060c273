#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dessin/ajustement.h"
#include "dessin/dessin.h"
#include "dessin/ecarts.h"
#include "essai/spectres.h"
#include "familles/familles.h"
#include "moteur/reponse.h"

using namespace talve;

namespace {

constexpr double rose = -3.0;

Dessin dessinManuel(int zoneBas, int zoneHaut, float (*correction)(int))
{
    Dessin d;
    d.valide = true;
    d.zoneBas = d.coeurBas = zoneBas;
    d.zoneHaut = d.coeurHaut = zoneHaut;
    for (int j = zoneBas; j <= zoneHaut; ++j)
        d.correction[static_cast<size_t>(j)] = correction(j);
    return d;
}

float correctionOndulee(int j) { return static_cast<float>(4.0 * std::sin(j * 0.9) - 1.5); }

// Réponse du banc ajusté aux centres des bandes : la correction « après » que montre l'éditeur.
Bandes reponseAuxBandes(const Reglage& r)
{
    Bandes b{};
    for (int j = 0; j < nbBandes; ++j)
        b[static_cast<size_t>(j)] =
            static_cast<float>(reponseBanc(r.gains, r.nbClochesUtiles, r.frequence, frequenceBande(j), 1.0));
    return b;
}

} // namespace

TEST(Ajustement, CorrectionNulleOuDessinNonValide)
{
    Dessin nonValide = dessinManuel(10, 50, correctionOndulee);
    nonValide.valide = false;
    struct Cas { const char* nom; Dessin dessin; };
    const Cas cas[] = {
        {"correction nulle", dessinManuel(10, 50, [](int) { return 0.0f; })},
        {"dessin non valide", nonValide},
    };
    const Bandes spectre = essai::spectreDroit(-20, 0);
    for (const auto& c : cas) {
        const Reglage r = ajuster(c.dessin, spectre, 48000);
        EXPECT_EQ(r.nbClochesUtiles, nbCloches) << c.nom;
        EXPECT_EQ(r.frequence, 48000.0) << c.nom;
        for (float g : r.gains)
            EXPECT_EQ(g, 0.0f) << c.nom;
        for (float v : r.compensation)
            EXPECT_EQ(v, 0.0f) << c.nom;
    }
}

TEST(Ajustement, ClochesSelonLaFrequence)
{
    struct Cas { double fs; int cloches; };
    const Cas cas[] = {{8000, 22}, {11025, 23}, {16000, 25}, {22050, 26}, {24000, 27},
                       {32000, 28}, {44100, 29}, {48000, 29}, {96000, 29}};
    const Dessin d = dessinManuel(3, 58, correctionOndulee);
    for (const auto& c : cas) {
        const Reglage r = ajuster(d, essai::spectreDroit(-20, 0), c.fs);
        EXPECT_EQ(r.nbClochesUtiles, c.cloches) << c.fs;
        EXPECT_EQ(r.frequence, c.fs) << c.fs;
        for (int k = c.cloches; k < nbCloches; ++k)
            EXPECT_EQ(r.gains[static_cast<size_t>(k)], 0.0f) << c.fs << " Hz, cloche " << k;
        EXPECT_GT(*std::max_element(r.gains.begin(), r.gains.begin() + c.cloches), 1.0f) << c.fs;
        EXPECT_EQ(r.compensation[0], 0.0f) << c.fs;
        EXPECT_NE(r.compensation[32], 0.0f) << c.fs;
    }
}

TEST(Ajustement, GainsBornes)
{
    // Des consignes impossibles poussent les gains contre les bornes sans jamais les passer.
    struct Cas { const char* nom; Dessin dessin; };
    const Cas cas[] = {
        {"+40 dB partout", dessinManuel(0, 60, [](int) { return 40.0f; })},
        {"−40 dB partout", dessinManuel(0, 60, [](int) { return -40.0f; })},
        {"±30 dB en alternance", dessinManuel(0, 60, [](int j) { return (j % 2) ? 30.0f : -30.0f; })},
        {"marche de 40 dB", dessinManuel(0, 60, [](int j) { return j < 30 ? -40.0f : 40.0f; })},
    };
    bool basAtteint = false, hautAtteint = false;
    for (const auto& c : cas) {
        const Reglage r = ajuster(c.dessin, essai::spectreDroit(-20, 0), 48000);
        for (float g : r.gains) {
            EXPECT_GE(g, -15.0f) << c.nom;
            EXPECT_LE(g, 12.0f) << c.nom;
            basAtteint |= g == -15.0f;
            hautAtteint |= g == 12.0f;
        }
    }
    EXPECT_TRUE(basAtteint && hautAtteint);
}

TEST(Ajustement, LeBancRapprocheDeLaCible)
{
    using namespace essai;
    struct Cas { std::string nom; Bandes spectre; int famille; double pente; double fs; };
    std::vector<Cas> cas;
    const std::pair<const char*, Bandes> formes[] = {
        {"penché", avecAlea(spectreDroit(-20, -2.5), 1, 3)},
        {"bosselé", avecOndulation(spectreDroit(-24, 0), 4, 8)},
        {"entaillé", avecBosse(avecBosse(spectreDroit(-18, -0.5), 400, -10, 0.15), 2500, -8, 0.2)},
        {"bosse large", avecBosse(spectreDroit(-22, 1), 250, 9, 0.6)},
    };
    const int familles[] = {familleAuto, voix, mix, basse, charley};
    for (const auto& f : formes)
        for (int famille : familles)
            for (double fs : {44100.0, 48000.0})
                cas.push_back({std::string(f.first) + ", " + nomFamille(famille) + ", " + std::to_string(int(fs)),
                               f.second, famille, famille == voix ? -4.5 : rose, fs});
    for (const auto& c : cas) {
        const Dessin d = dessiner(c.spectre, absent(), false, c.famille, 1.0, c.pente, c.fs);
        ASSERT_TRUE(d.valide) << c.nom;
        const Reglage r = ajuster(d, c.spectre, c.fs);
        const Bandes banc = reponseAuxBandes(r);
        const Ecarts avant = ecarts(d, Bandes{});
        const Ecarts apres = ecarts(d, banc);
        EXPECT_LT(apres.ecart, avant.ecart) << c.nom;
        // Le banc suit le dessin dans la zone et n'accentue rien au-dehors.
        double carre = 0.0;
        for (int j = 0; j < nbBandes; ++j) {
            const auto i = static_cast<size_t>(j);
            if (j >= d.zoneBas && j <= d.zoneHaut)
                carre += (banc[i] - d.correction[i]) * (banc[i] - d.correction[i]);
            else
                EXPECT_LT(banc[i], 0.25f) << c.nom << ", bande " << j;
        }
        EXPECT_LT(std::sqrt(carre / (d.zoneHaut - d.zoneBas + 1)), 0.5) << c.nom;
    }
}

// Le bord d'une bande d'analyse est à un demi-sixième d'octave de son centre : sur la grille au douzième
// d'octave, c'est un point exact. Les deux points de bord de la zone en font partie, pour chaque zone et à
// chaque bord ; une comparaison de fréquences calculées de deux façons en laissait tomber au dernier bit.
TEST(Ajustement, LesPointsDeBordDeLaZoneSontDedansAuxDeuxBords)
{
    for (const double fs : {32000.0, 44100.0, 48000.0}) {
        std::string ecarts;
        for (int bas = 0; bas < nbBandes; ++bas)
            for (int haut = bas; haut < nbBandes; ++haut) {
                const auto grille = grilleAjustement(dessinManuel(bas, haut, correctionOndulee), fs);
                for (int m = 0; m < grille.taille; ++m) {
                    const bool attendu = m >= 2 * bas - 1 && m <= 2 * haut + 1;
                    if (grille.dansZone[static_cast<size_t>(m)] != attendu)
                        ecarts += " [" + std::to_string(bas) + ", " + std::to_string(haut) + "] point "
                                  + std::to_string(m) + ";";
                }
            }
        EXPECT_EQ(ecarts, "") << fs << " Hz";
    }
    // Les points de bord sont bien aux bords des bandes extrêmes.
    const auto grille = grilleAjustement(dessinManuel(9, 40, correctionOndulee), 48000.0);
    EXPECT_NEAR(grille.frequence[17], 20.0 * std::exp2(9 / 6.0 - 1 / 12.0), 1e-9);
    EXPECT_NEAR(grille.frequence[81], 20.0 * std::exp2(40 / 6.0 + 1 / 12.0), 1e-9);
    EXPECT_EQ(grille.taille, 120);
}
