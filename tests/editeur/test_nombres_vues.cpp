// Les nombres des deux vues dessinées : échelle du spectre, repères, plage de la correction, textes.
#include <gtest/gtest.h>

#include "editeur/correction.h"
#include "editeur/repere_spectre.h"
#include "editeur/textes.h"
#include "vues/valeurs_vues.h"
#include "moteur/reponse.h"

namespace talve {
namespace {

// Checks the numbers behind the two drawn views without painting them. avecSpectre and avecPic
// fill an Affichage by hand, and the tests hand it to the scale and range computations, then
// compare the results with values worked out beforehand. For the curves, a RepereSpectre turns
// frequencies and decibels into pixels, courbeSpectre builds a path from it, and two helpers read
// that path back: one finds the last band drawn, the other counts pieces and segments.
Affichage avecSpectre(float crete)
{
    Affichage a;
    a.releve.aSpectre = true;
    a.releve.spectreAffiche = bandesUniformes(niveauAbsent);
    // This second peak stays 7 dB under the crest and the other bands are absent, so without
    // correction band 30 decides the top of the scale.
    a.releve.spectreAffiche[10] = crete - 7.0f;
    a.releve.spectreAffiche[30] = crete;
    return a;
}

TEST(EchelleSpectre, SauteAuPremierSommetPuisGlisseDUnQuart)
{
    EchelleSpectre e;
    EXPECT_FLOAT_EQ(e.sommetDb, -20.0f);
    e.actualiser(avecSpectre(-13.2f));
    // -13.2 + 4 = -9.2, and the next multiple of 6 above it is -6.
    EXPECT_FLOAT_EQ(e.sommetDb, -6.0f) << "4 dB de marge, arrondi au multiple de 6 dB au-dessus";
    EXPECT_FALSE(e.initiale);

    EchelleSpectre glisse{-20.0f, false};
    glisse.actualiser(avecSpectre(-13.2f));
    // With initiale false, the top covers a quarter of the gap to its target: -20 + (-6 + 20) ×
    // 0.25 = -16.5.
    EXPECT_FLOAT_EQ(glisse.sommetDb, -16.5f);
    glisse.actualiser(avecSpectre(-13.2f));
    EXPECT_FLOAT_EQ(glisse.sommetDb, -16.5f + (-6.0f + 16.5f) * 0.25f) << "pas arrondi après le glissement";
}

TEST(EchelleSpectre, UneAccentuationRelevelEchelleUneAttenuationNon)
{
    EchelleSpectre e;
    auto a = avecSpectre(-13.2f);
    a.correctionBandes[30] = 6.0f; // -7,2 + 4 → 0 dB
    // Band 10 was already at -20.2 dB, so this cut leaves the maximum to band 30, whose +6 dB
    // moves the top from -6 to 0.
    a.correctionBandes[10] = -30.0f;
    e.actualiser(a);
    EXPECT_FLOAT_EQ(e.sommetDb, 0.0f);
}

TEST(EchelleSpectre, RienNeBougeSansNiveauUtile)
{
    struct Cas { const char* nom; float crete; bool spectre; };
    const Cas cas[] = {{"crête à -150 dB", -150.0f, true}, {"tout absent", niveauAbsent, true},
                       {"ni spectre ni dessin", 0.0f, false}};
    for (const auto& c : cas) {
        EchelleSpectre e;
        auto a = avecSpectre(c.crete);
        // In the third case spectreAffiche still holds a 0 dB crest, which has to be ignored once
        // aSpectre is false.
        a.releve.aSpectre = c.spectre;
        a.releve.dessin.lisse = bandesUniformes(niveauAbsent);
        e.actualiser(a);
        EXPECT_FLOAT_EQ(e.sommetDb, -20.0f) << c.nom;
        EXPECT_TRUE(e.initiale) << c.nom << " : la première vraie valeur doit encore sauter";
    }
    // Sans spectre en cours, c'est le spectre lissé du dessin qui donne l'échelle.
    EchelleSpectre e;
    // The 0 dB crest left here would give a top of +6; the expected -24 comes from -30 + 4 = -26,
    // rounded up.
    auto a = avecSpectre(0.0f);
    a.releve.aSpectre = false;
    a.releve.dessin.lisse = bandesUniformes(-30.0f);
    e.actualiser(a);
    EXPECT_FLOAT_EQ(e.sommetDb, -24.0f);
}

// Le dernier point d'une courbe plate, pour une fréquence d'échantillonnage donnée.
int dernierPointDessine(double fs)
{
    const auto r = RepereSpectre::pour(872, 300, -20.0f, fs);
    const auto chemin = courbeSpectre(bandesUniformes(-30.0f), 0, nbBandes - 1, r);
    const float xMax = chemin.getBounds().getRight();
    // A path keeps no band index, so the right edge of its bounds is matched against the x of each
    // band, from the highest down. If none fits, -1 makes the caller's comparison fail.
    for (int j = nbBandes - 1; j >= 0; --j)
        if (std::abs(r.x(frequenceBande(j)) - xMax) < 1e-3f)
            return j;
    return -1;
}

TEST(CourbeSpectre, SarreteSousLaFrequenceMaximale)
{
    struct Cas { double fs; int dernier; };
    const Cas cas[] = {{44100, 59}, {48000, 59}, {96000, 59}, {192000, 59}, {32000, 56}, {22050, 53}};
    for (const auto& c : cas)
        EXPECT_EQ(dernierPointDessine(c.fs), c.dernier) << c.fs << " Hz";
    // 14400 is 0.45 × 32000. The same ratio would give 21600 at 48000 Hz, but the result stops at
    // 20000, the right end of the axis.
    EXPECT_DOUBLE_EQ(frequenceMaxAffichee(32000), 14400);
    EXPECT_DOUBLE_EQ(frequenceMaxAffichee(48000), 20000);
}

// An isolated point counts as a piece with no segment, being a startNewSubPath without lineTo. The
// segment count restarts at each call, so one variable can serve several paths.
int nombreMorceaux(const juce::Path& chemin, int& segments)
{
    int morceaux = 0;
    segments = 0;
    juce::Path::Iterator it(chemin);
    while (it.next()) {
        if (it.elementType == juce::Path::Iterator::startNewSubPath)
            ++morceaux;
        else if (it.elementType == juce::Path::Iterator::lineTo)
            ++segments;
    }
    return morceaux;
}

TEST(CourbeSpectre, UnTrouCoupeLaCourbeSansRienInventer)
{
    const auto r = RepereSpectre::pour(872, 300, -20.0f, 48000);
    auto v = bandesUniformes(-30.0f);
    v[20] = -190.5f;  // absent
    v[22] = niveauAbsent; // le point 21 reste seul entre deux trous
    int segments = 0;
    EXPECT_EQ(nombreMorceaux(courbeSpectre(v, 0, nbBandes - 1, r), segments), 3);
    // A run of n points gives n - 1 segments: runs of 20, 1 and 37 points make 55 in all.
    EXPECT_EQ(segments, 19 + 0 + 36) << "0..19, 21 seul, 23..59";
    // -190.5 cuts the curve and -189.9 does not, so the limit for an absent level lies between the
    // two.
    v[20] = -189.9f; // présent, même très bas
    v[22] = -30.0f;
    EXPECT_EQ(nombreMorceaux(courbeSpectre(v, 0, nbBandes - 1, r), segments), 1);
    EXPECT_EQ(segments, 59);
    // Les bornes hors de la grille sont ramenées dedans.
    EXPECT_EQ(nombreMorceaux(courbeSpectre(v, -2, 70, r), segments), 1);
}

TEST(RepereSpectre, LogEnFrequenceEt54DbSurLaHauteur)
{
    const auto r = RepereSpectre::pour(872, 300, -6.0f, 48000);
    EXPECT_FLOAT_EQ(r.x(20), 40.0f);
    EXPECT_FLOAT_EQ(r.x(20000), 40.0f + 816.0f);
    // 632.455532 is the geometric mean of 20 and 20000, hence the middle of the 816 pixels on a
    // log axis.
    EXPECT_NEAR(r.x(632.455532), 40.0f + 408.0f, 1e-3);
    EXPECT_FLOAT_EQ(r.y(-6.0f), 32.0f);
    EXPECT_FLOAT_EQ(r.y(-60.0f), 32.0f + 244.0f);
    EXPECT_GT(r.y(-100.0f), 32.0f + 244.0f) << "pas borné : la découpe s'en charge";
}

// Les lignes de niveau sont des niveaux fixes : elles glissent avec l'échelle, leurs étiquettes restent
// rondes, et le 0 dB se marque dès qu'il est dans le tracé, bord du haut compris.
TEST(RepereSpectre, LignesDeNiveauFixesEtiqueteesTousLesDouzeDb)
{
    struct Cas {
        const char* nom;
        float sommet;
        std::vector<float> lignes, etiquetees;
    };
    const Cas cas[] = {
        {"sommet à -6 dB", -6.0f, {-12, -18, -24, -30, -36, -42, -48, -54, -60}, {-12, -24, -36, -48, -60}},
        {"sommet à 0 dB", 0.0f, {0, -6, -12, -18, -24, -30, -36, -42, -48, -54}, {0, -12, -24, -36, -48}},
        {"sommet à +6 dB", 6.0f, {0, -6, -12, -18, -24, -30, -36, -42, -48}, {0, -12, -24, -36, -48}},
        {"en glissant", -16.5f, {-18, -24, -30, -36, -42, -48, -54, -60, -66}, {-24, -36, -48, -60}},
    };
    for (const auto& c : cas) {
        const auto r = RepereSpectre::pour(872, 300, c.sommet, 48000);
        std::vector<float> lignes, etiquetees;
        for (const auto& l : r.lignesNiveau()) {
            lignes.push_back(l.niveauDb);
            if (l.etiquetee)
                etiquetees.push_back(l.niveauDb);
            EXPECT_GE(r.y(l.niveauDb), r.trace.getY()) << c.nom << " : dans le tracé";
            EXPECT_LE(r.y(l.niveauDb), r.trace.getBottom()) << c.nom << " : dans le tracé";
        }
        EXPECT_EQ(lignes, c.lignes) << c.nom;
        EXPECT_EQ(etiquetees, c.etiquetees) << c.nom;
    }
    EXPECT_EQ(texteNiveau(-24.0f), utf8("−24"));
}

Affichage avecPic(float pic)
{
    Affichage a;
    a.courbePresente = true;
    a.courbeAppliquee[120] = pic;
    return a;
}

TEST(PlageCorrection, VingtDbAuDelaDeDixStrictement)
{
    struct Cas { float pic; float plage; };
    // Exactly ±10 keeps the narrow range; 10.01 in either direction switches to 20.
    const Cas cas[] = {{10.0f, 10.0f}, {-10.0f, 10.0f}, {10.01f, 20.0f}, {-10.01f, 20.0f}, {0.0f, 10.0f}};
    for (const auto& c : cas) {
        const auto a = avecPic(c.pic);
        EXPECT_EQ(plageCorrection(&a), c.plage) << c.pic;
    }
    // A 15 dB peak would call for 20, but it does not count while no curve is present.
    auto sansCourbe = avecPic(15.0f);
    sansCourbe.courbePresente = false;
    EXPECT_EQ(plageCorrection(&sansCourbe), 10.0f);
    EXPECT_EQ(plageCorrection(nullptr), 10.0f);
    // Le pointillé à 100 % n'élargit pas la plage.
    auto pleine = avecPic(5.0f);
    pleine.courbePleine[100] = 18.0f;
    EXPECT_EQ(plageCorrection(&pleine), 10.0f);
}

TEST(TextesCorrection, EtiquettesEtLigneDesEcarts)
{
    struct Cas { float v; const char* texte; };
    const Cas cas[] = {{12, "+12"}, {6, "+6"}, {0, "0"}, {-9, "−9"}, {-18, "−18"}};
    for (const auto& c : cas) {
        EXPECT_EQ(texteNiveau(c.v), utf8(c.texte)) << c.v;
        // The expected minus is the typographic sign, so an ASCII hyphen must not slip in.
        EXPECT_FALSE(texteNiveau(c.v).containsChar('-')) << c.v;
    }

    Affichage a;
    a.ecartAvant = 3.24f;
    a.ecartApres = 1.06f;
    a.bossesAvant = 2.0f;
    a.bossesApres = -0.04f;
    EXPECT_EQ(ligneEcarts(a), utf8("écart à la pente visée, dans le cœur de l'instrument : 3,2 dB → 1,1 dB  ·  "
                                   "bosses et trous : 2,0 → 0,0 dB"));
}

} // namespace
} // namespace talve
