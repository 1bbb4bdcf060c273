#include <gtest/gtest.h>

#include <cstring>

#include "coeur/calcul_courbe.h"
#include "dessin/ajustement.h"
#include "dessin/cible.h"
#include "dessin/dessin.h"
#include "essai/appris.h"
#include "essai/frequence.h"
#include "essai/spectres.h"

using namespace talve;

namespace {

constexpr double fs48 = essai::frequenceEssai;

// La voix d'essai sur ce spectre, avec un bruit de fond et peu de confiance.
Appris apprisEssai(const Bandes& spectre)
{
    Appris a = essai::apprisVoix();
    a.spectre = spectre;
    a.bruit = essai::avecBosse(essai::spectreDroit(-60, -3), 80, 25, 0.4);
    a.aBruit = true;
    a.confiance = 0.35;
    return a;
}

const Bandes spectreHier = essai::avecOndulation(essai::spectreDroit(-20, -1), 5, 9);
const Bandes spectreAujourdhui = essai::avecBosse(essai::spectreDroit(-26, 1.5), 700, 8, 0.3);

template <class T>
bool memesOctets(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

bool memeDessin(const Dessin& a, const Dessin& b)
{
    return a.valide == b.valide && memesOctets(a.correction, b.correction) && memesOctets(a.lisse, b.lisse) &&
           memesOctets(a.visee, b.visee) && a.zoneBas == b.zoneBas && a.zoneHaut == b.zoneHaut &&
           a.coeurBas == b.coeurBas && a.coeurHaut == b.coeurHaut;
}

bool memeReglage(const Reglage& a, const Reglage& b)
{
    return memesOctets(a.gains, b.gains) && a.nbClochesUtiles == b.nbClochesUtiles && a.frequence == b.frequence &&
           memesOctets(a.compensation, b.compensation);
}

} // namespace

TEST(CalculCourbe, LaPremiereCourbeEstFigee)
{
    Appris a = apprisEssai(spectreHier);
    const CourbeCalculee c = calculerCourbe(a, fs48);
    const Dessin attendu = dessiner(a.spectre, a.bruit, a.aBruit, voix, 0.35, -3.0, fs48);
    EXPECT_TRUE(memeDessin(c.dessin, attendu));
    EXPECT_TRUE(a.aCourbe);
    EXPECT_TRUE(memesOctets(a.correction, attendu.correction));
    EXPECT_TRUE(memeReglage(c.reglage, ajuster(attendu, a.spectre, fs48)));
}

TEST(CalculCourbe, LaCorrectionFigeeLEmporte)
{
    // Une courbe figée sur le spectre d'hier, reprise avec un spectre et une fréquence qui ont changé.
    Appris a = apprisEssai(spectreHier);
    calculerCourbe(a, fs48);
    const Bandes figee = a.correction;
    a.spectre = spectreAujourdhui;
    for (double fs : {fs48, 44100.0, 22050.0}) {
        const CourbeCalculee c = calculerCourbe(a, fs);
        EXPECT_TRUE(a.aCourbe) << fs;
        EXPECT_TRUE(memesOctets(a.correction, figee)) << fs;
        EXPECT_TRUE(memesOctets(c.dessin.correction, figee)) << fs;
        // Zone, ligne visée et lissé sont ceux d'aujourd'hui ; seul l'ajustement est refait sur la courbe figée.
        Dessin attendu = dessiner(a.spectre, a.bruit, a.aBruit, voix, 0.35, -3.0, fs);
        EXPECT_FALSE(memesOctets(attendu.correction, figee)) << fs;
        attendu.correction = figee;
        EXPECT_TRUE(memeDessin(c.dessin, attendu)) << fs;
        EXPECT_TRUE(memeReglage(c.reglage, ajuster(attendu, a.spectre, fs))) << fs;
    }
    // Sans courbe figée (famille, cible ou pente changée), la correction est refaite et figée de nouveau.
    a.aCourbe = false;
    const CourbeCalculee refaite = calculerCourbe(a, fs48);
    EXPECT_TRUE(a.aCourbe);
    EXPECT_FALSE(memesOctets(a.correction, figee));
    EXPECT_TRUE(memesOctets(a.correction, refaite.dessin.correction));
}

TEST(CalculCourbe, FamilleConfianceEtPente)
{
    struct Cas { const char* nom; int famille; int cible; float pente; int familleAttendue; double confianceAttendue;
                 double penteAttendue; };
    const Cas cas[] = {
        {"auto : la reconnaissance", familleAuto, cibleRose, -3.0f, voix, 0.35, -3.0},
        {"choisie à la main : confiance 1", cordes, cibleRose, -3.0f, cordes, 1.0, -3.0},
        {"bruit brun", familleAuto, cibleBrun, 1.0f, voix, 0.35, -6.0},
        {"pente libre +5 → +3", kick, ciblePenteLibre, 5.0f, kick, 1.0, 3.0},
        {"pente libre −12 → −9", mix, ciblePenteLibre, -12.0f, mix, 1.0, -9.0},
    };
    for (const auto& c : cas) {
        Appris a = apprisEssai(spectreAujourdhui);
        a.famille = c.famille;
        a.cible = c.cible;
        a.pente = c.pente;
        const CourbeCalculee r = calculerCourbe(a, fs48);
        EXPECT_EQ(r.familleUtilisee, c.familleAttendue) << c.nom;
        EXPECT_EQ(r.confianceUtilisee, c.confianceAttendue) << c.nom;
        const Dessin attendu =
            dessiner(a.spectre, a.bruit, a.aBruit, c.familleAttendue, c.confianceAttendue, c.penteAttendue, fs48);
        EXPECT_TRUE(memeDessin(r.dessin, attendu)) << c.nom;
    }
}
