#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "coeur/fin_ecoute.h"
#include "ecoute/caracteristiques.h"
#include "essai/ecoute.h"
#include "essai/frequence.h"
#include "familles/confiance.h"

using namespace talve;
using namespace talve::essai;

namespace {
constexpr double fs = essai::frequenceEssai;
const double deuxPi = 2.0 * std::acos(-1.0);

Appris ecouterPuisConclure(const Signal& gauche, const Signal& droite, const std::string& nom = {})
{
    Ecoute e(fs);
    e.ecouter(gauche, droite);
    return conclureEcoute(e.analyseur, nom, 0, 0, penteParDefaut);
}

Appris ecouterPuisConclure(const Signal& mono, const std::string& nom = {})
{
    return ecouterPuisConclure(mono, mono, nom);
}

// Salves de 60 Hz sur un fond du même sinus 33 dB plus bas, comme un kick sur sa queue.
Signal salves(double secondes, double periode, double duree)
{
    constexpr double crete = 0.9, fond = 0.02;
    Signal s(static_cast<std::size_t>(secondes * fs));
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / fs;
        s[n] = static_cast<float>((std::fmod(t, periode) < duree ? crete : fond) * std::sin(deuxPi * 60.0 * t));
    }
    return s;
}

Signal inverse(Signal s)
{
    for (auto& x : s)
        x = -x;
    return s;
}
} // namespace

TEST(Caracteristiques, LargeurStereo)
{
    const Signal a = auNiveau(bruitRose(5.0, fs, 21), -20.0);
    const Signal b = auNiveau(bruitRose(5.0, fs, 22), -20.0);
    struct Cas {
        const char* libelle;
        const Signal& gauche;
        Signal droite;
        double largeur, tolerance;
    };
    const Cas cas[] = {
        {"mono", a, a, 0.0, 0.0},                  // aucune énergie côtés, exactement
        {"voies indépendantes", a, b, 1.0, 0.05}, // autant de côtés que de milieu
        {"opposition de phase", a, inverse(a), 0.0, 0.0}, // pas d'énergie milieu : la largeur reste à 0
    };
    for (const auto& c : cas)
        EXPECT_NEAR(ecouterPuisConclure(c.gauche, c.droite).largeur, c.largeur, c.tolerance) << c.libelle;
}

TEST(Caracteristiques, UnSinusA60HzEstUneBasse)
{
    const Appris a = ecouterPuisConclure(sinus(21.0, fs, 60.0, 0.5));
    EXPECT_NEAR(a.grave, 1.0, 1e-6);
    EXPECT_NEAR(a.coups, 0.0, 0.5); // un bloc de 10 ms ne tient que 0,6 période : un peu de houle
    EXPECT_NEAR(a.centroide, 60.0, 3.0);
    // Un sinus tenu n'a ni punch ni attaques : pas une batterie, même si son spectre ressemble à un kick.
    EXPECT_EQ(a.reconnue, basse);
    EXPECT_GE(a.confiance, confianceMoyenne);
    EXPECT_EQ(a.source, sourceSon);
}

TEST(Caracteristiques, DesSalvesA60HzSontUnKick)
{
    const Appris a = ecouterPuisConclure(salves(10.0, 0.5, 0.03));
    EXPECT_GT(a.grave, 0.72);
    EXPECT_GT(a.coups, 9.5);
    EXPECT_EQ(a.reconnue, kick);
    EXPECT_GE(a.confiance, confianceMoyenne);
    EXPECT_EQ(a.source, sourceSon);
}

TEST(Caracteristiques, LeBruitRoseEstUnMix)
{
    const Appris a =
        ecouterPuisConclure(auNiveau(bruitRose(21.0, fs, 23), -20.0), auNiveau(bruitRose(21.0, fs, 24), -20.0));
    // Même puissance dans les 61 bandes : 18 sous 150 Hz, 29 jusqu'à 4500 Hz, 14 au-dessus.
    constexpr double tolerance = 0.01;
    EXPECT_NEAR(a.grave, 18.0 / 61.0, tolerance);
    EXPECT_NEAR(a.medium, 29.0 / 61.0, tolerance);
    EXPECT_NEAR(a.aigu, 14.0 / 61.0, tolerance);
    double centres = 0.0;
    for (int j = 0; j < nbBandes; ++j)
        centres += frequenceBande(j);
    EXPECT_NEAR(a.centroide / (centres / nbBandes), 1.0, 0.02);
    EXPECT_LT(a.coups, 5.0); // les blocs de 10 ms d'un bruit fluctuent un peu
    EXPECT_EQ(a.reconnue, mix);
    EXPECT_GE(a.confiance, confianceMoyenne);
}

TEST(Caracteristiques, SansAucuneBandeToutResteAZero)
{
    const Appris a = ecouterPuisConclure(silence(2.0, fs));
    EXPECT_EQ(a.grave + a.medium + a.aigu + a.centroide + a.largeur + a.coups + a.attaques, 0.0);
    EXPECT_EQ(a.reconnue, familleIncertaine);
    EXPECT_EQ(a.confiance, 0.0);
    EXPECT_EQ(a.source, sourceSon);
    EXPECT_FALSE(a.aBruit);
}

TEST(Caracteristiques, AuPlusUneAttaqueToutesLes60Ms)
{
    // Un bloc de 10 ms fort puis des blocs muets ; une attaque compare un bloc à l'avant-dernier.
    struct Cas {
        int blocsParPeriode;
        double attaquesAttendues; // sur 200 blocs
    };
    const Cas cas[] = {
        {3, 34.0}, // une salve toutes les 30 ms : la retenue de 5 blocs n'en laisse compter qu'une sur deux
        {6, 34.0}, // toutes les 60 ms : chacune compte
        {8, 25.0},
    };
    constexpr int taille = 480, blocs = 200;
    for (const auto& c : cas) {
        Signal s(static_cast<std::size_t>(taille * blocs), 0.0f);
        for (int b = 0; b < blocs; b += c.blocsParPeriode)
            for (int i = 0; i < taille; ++i)
                s[static_cast<std::size_t>(b * taille + i)] =
                    static_cast<float>(0.5 * std::sin(deuxPi * 1000.0 * i / fs));
        Ecoute e(fs);
        e.ecouter(s);
        EXPECT_EQ(e.analyseur.nombreAttaques(), c.attaquesAttendues) << c.blocsParPeriode;
    }
}

TEST(Caracteristiques, LesAttaquesSeComptentParSecondeDeSon)
{
    const Appris a = ecouterPuisConclure(salves(10.0, 0.5, 0.03));
    EXPECT_NEAR(a.attaques * a.secondes, 20.0, 0.5); // une attaque par salve
}

TEST(Caracteristiques, PunchDesBlocsLesPlusForts)
{
    // Seuil −20 dB : comptent les blocs de −30 dB et plus (case 100 et au-delà).
    constexpr double seuil = -20.0;
    struct Cas {
        const char* libelle;
        double fortes;    // blocs à −10 dB (case 120)
        double faibles;   // blocs à −30 dB (case 100)
        double ignorees;  // blocs à −31 dB (case 99), sous la limite
        double coups;
    };
    const Cas cas[] = {
        // 100 blocs, quota de 5 pris dans les forts : 10·log10(0,1 / 0,0109).
        {"quota entier", 10, 90, 0, 10.0 * std::log10(0.1 / ((10 * 0.1 + 90 * 1e-3) / 100))},
        {"blocs sous la limite ignorés", 10, 90, 1000, 10.0 * std::log10(0.1 / ((10 * 0.1 + 90 * 1e-3) / 100))},
        // Deux forts seulement : trois blocs du quota sont pris à la moyenne de la case faible.
        {"part d'une case", 2, 98, 0, 10.0 * std::log10(((2 * 0.1 + 3 * 1e-3) / 5) / ((2 * 0.1 + 98 * 1e-3) / 100))},
        {"quota fractionnaire", 1, 29, 0, 10.0 * std::log10(((1 * 0.1 + 0.5 * 1e-3) / 1.5) / ((0.1 + 29 * 1e-3) / 30))},
        {"tous égaux", 0, 100, 0, 0.0},
        {"aucun bloc compté", 0, 0, 1000, 0.0},
    };
    for (const auto& c : cas) {
        HistogrammeBlocs h;
        h.compte[120] = c.fortes;
        h.puissance[120] = c.fortes * 0.1;
        h.compte[100] = c.faibles;
        h.puissance[100] = c.faibles * 1e-3;
        h.compte[99] = c.ignorees;
        h.puissance[99] = c.ignorees * 8e-4;
        const auto car = caracteristiquesDuSon(bandesUniformes(niveauAbsent), {0, 0}, h, seuil, 0, 0);
        EXPECT_NEAR(car.coups, c.coups, 1e-9) << c.libelle;
    }
}

TEST(FinEcoute, RangeCeQuOnLuiDonne)
{
    Ecoute e(fs);
    e.ecouter(auNiveau(bruitRose(3.0, fs, 25), -20.0));
    const Appris a = conclureEcoute(e.analyseur, "Lead Vox", 11, 3, -4.5f);
    EXPECT_TRUE(a.appris);
    EXPECT_FALSE(a.aCourbe);
    EXPECT_EQ(a.nom, "Lead Vox");
    EXPECT_EQ(a.famille, 11);
    EXPECT_EQ(a.cible, 3);
    EXPECT_EQ(a.pente, -4.5f);
    EXPECT_EQ(a.secondes, e.analyseur.mesurer().secondes);
    EXPECT_EQ(a.spectre, e.analyseur.spectreFiltre(e.analyseur.mesurer().seuil));
    EXPECT_EQ(a.reconnue, voix);
    EXPECT_EQ(a.confiance, 0.9);
    EXPECT_EQ(a.source, sourceNom);
    EXPECT_TRUE(a.note.empty());
}

TEST(FinEcoute, LeSonPeutContredireLeNom)
{
    // Un bruit blanc n'a presque pas de graves : ce n'est pas un kick, quoi qu'en dise le nom.
    const Appris a = ecouterPuisConclure(auNiveau(bruitBlanc(3.0, fs, 26), -20.0), "Kick In");
    EXPECT_LT(a.grave, 0.12);
    EXPECT_EQ(a.source, sourceSon);
    EXPECT_LE(a.confiance, 0.5);
    EXPECT_EQ(a.note, "le nom dit « Kick » mais le son ne colle pas : je me fie au son");
}

TEST(FinEcoute, BruitDeFond)
{
    // Le bruit de fond : les classes à plus de 8 dB sous le seuil et au-dessus de −115 dB, sur 8 trames au moins.
    const Signal fort = auNiveau(bruitRose(10.0, fs, 27), -20.0);
    const Appris avecFond = ecouterPuisConclure(suite({fort, auNiveau(bruitRose(5.0, fs, 28), -50.0)}));
    ASSERT_TRUE(avecFond.aBruit);
    // 5 s de fond ne font qu'une soixantaine de trames : chaque bande fluctue, leur moyenne beaucoup moins.
    double ecartMoyen = 0.0;
    for (int j = 0; j < nbBandes; ++j) {
        const double ecart = avecFond.bruit[static_cast<size_t>(j)] - avecFond.spectre[static_cast<size_t>(j)];
        EXPECT_NEAR(ecart, -30.0, 2.0) << j;
        ecartMoyen += ecart / nbBandes;
    }
    EXPECT_NEAR(ecartMoyen, -30.0, 0.2);

    const Appris sansFond = ecouterPuisConclure(fort);
    EXPECT_FALSE(sansFond.aBruit);
    EXPECT_EQ(sansFond.bruit, bandesUniformes(niveauAbsent));
}

// Un échantillon absurde (non fini, ou au-delà de +60 dBFS) ne dit rien du spectre : l'écoute le passe
// et finit comme sans lui, sur un appris fini et reconnu de même. Un clic fort mais réel compte, lui :
// l'appris reste fini.
TEST(FinEcoute, UnEchantillonAbsurdeNEmpoisonnePasLEcoute)
{
    const Signal propre = auNiveau(bruitRose(25.0, fs, 29), -20.0);
    Ecoute reference(fs);
    ASSERT_TRUE(reference.ecouter(propre));
    const Appris attendu = conclureEcoute(reference.analyseur, {}, 0, 0, penteParDefaut);

    struct Cas { const char* nom; float valeur; bool ecarte; };
    const Cas cas[] = {
        {"+inf", std::numeric_limits<float>::infinity(), true},
        {"-inf", -std::numeric_limits<float>::infinity(), true},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), true},
        {"1e15", 1e15f, true},
        {"+66 dBFS", 2000.0f, true},
        {"+54 dBFS, un clic réel", 500.0f, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Signal gauche = propre, droite = propre;
        gauche[static_cast<size_t>(7.3 * fs)] = c.valeur;
        Ecoute e(fs);
        ASSERT_TRUE(e.ecouter(gauche, droite)) << "l'écoute doit finir";
        const Appris a = conclureEcoute(e.analyseur, {}, 0, 0, penteParDefaut);
        EXPECT_LT(e.anneau.debutNonLu(), reference.anneau.debutNonLu() + static_cast<std::uint64_t>(fs))
            << "à peine plus tard que sans l'échantillon";
        for (float v : a.spectre)
            ASSERT_TRUE(std::isfinite(v));
        for (double v : {a.grave, a.medium, a.aigu, a.coups, a.attaques, a.largeur, a.centroide, a.secondes})
            EXPECT_TRUE(std::isfinite(v));
        if (!c.ecarte)
            continue;
        EXPECT_EQ(a.reconnue, attendu.reconnue);
        EXPECT_NEAR(a.coups, attendu.coups, 0.2);
        for (int j = 0; j < nbBandes; ++j)
            EXPECT_NEAR(a.spectre[static_cast<size_t>(j)], attendu.spectre[static_cast<size_t>(j)], 0.1) << j;
    }
}
