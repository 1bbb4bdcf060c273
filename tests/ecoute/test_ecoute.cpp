#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "ecoute/classes_niveau.h"
#include "essai/ecoute.h"
#include "essai/frequence.h"

using namespace talve;
using namespace talve::essai;

namespace {
constexpr double fs = essai::frequenceEssai;
constexpr std::uint64_t periodeStatut = 12000; // 0,25 s à 48 kHz
constexpr double dureeTrame = 4096.0 / fs;     // pas entre deux trames analysées
constexpr double seuilSansSon = 1000.0;

bool rienNEstRange(const Analyseur& a)
{
    const Bandes b = a.spectreFiltre(-1e9);
    return std::all_of(b.begin(), b.end(), [](float v) { return v == niveauAbsent; });
}
} // namespace

TEST(Ecoute, LeSilenceNumeriqueNEstPasEnregistre)
{
    struct Cas {
        const char* libelle;
        Signal signal;
    };
    const Cas cas[] = {
        {"zéros", silence(3.0, fs)},
        {"bruit à −125 dB", auNiveau(bruitBlanc(3.0, fs, 3), -125.0)},
    };
    for (const auto& c : cas) {
        Ecoute e(fs);
        EXPECT_FALSE(e.ecouter(c.signal)) << c.libelle;
        const Mesure m = e.analyseur.mesurer();
        EXPECT_EQ(m.seuil, seuilSansSon) << c.libelle;
        EXPECT_EQ(m.secondes, 0.0) << c.libelle;
        EXPECT_EQ(m.ecoule, 0.0) << c.libelle;
        EXPECT_TRUE(rienNEstRange(e.analyseur)) << c.libelle;
    }
}

TEST(Ecoute, UnSonSousMoinsSoixanteDixNOuvrePasLeSeuil)
{
    // Rangé (au-dessus de −119 dB) mais jamais « du son » : le seuil reste fermé et l'écoute attend.
    Ecoute e(fs);
    EXPECT_FALSE(e.ecouter(auNiveau(bruitRose(3.0, fs, 4), -90.0)));
    EXPECT_FALSE(rienNEstRange(e.analyseur));
    EXPECT_EQ(e.analyseur.mesurer().seuil, seuilSansSon);
    EXPECT_EQ(e.analyseur.mesurer().secondes, 0.0);
}

TEST(Ecoute, UneTrameAExactementMoins119DbEstRangee)
{
    struct Cas {
        double niveau;
        bool rangee;
    };
    const Cas cas[] = {{-119.0, true}, {std::nextafter(-119.0, -200.0), false}, {-118.0, true}, {-150.0, false}};
    for (const auto& c : cas) {
        ClassesNiveau classes;
        TrameAnalysee t{c.niveau, std::pow(10.0, c.niveau / 10.0), {}, 0.0, 0.0};
        t.bandes.fill(std::pow(10.0, c.niveau / 10.0) / nbBandes);
        classes.ranger(t);
        const bool rangee = classes.spectreFiltre(-1e9)[0] != niveauAbsent;
        EXPECT_EQ(rangee, c.rangee) << c.niveau;
    }
}

TEST(Ecoute, LesPassagesFaiblesNeComptentPas)
{
    // 10 s à −20 dB puis 10 s plus bas : le seuil est 20 dB sous le niveau moyen, vers −43 dB.
    struct Cas {
        double ecart;
        double secondesAttendues;
    };
    const Cas cas[] = {{25.0, 10.0}, {15.0, 20.0}};
    for (const auto& c : cas) {
        Ecoute e(fs);
        e.ecouter(suite({auNiveau(bruitRose(10.0, fs, 5), -20.0), auNiveau(bruitRose(10.0, fs, 6), -20.0 - c.ecart)}));
        EXPECT_NEAR(e.analyseur.mesurer().secondes, c.secondesAttendues, 0.3) << c.ecart;
    }
}

TEST(Ecoute, FinitAuPremierTicApresVingtSecondesDeSon)
{
    Ecoute e(fs);
    ASSERT_TRUE(e.ecouter(auNiveau(bruitRose(25.0, fs, 7), -20.0)));
    ASSERT_GE(e.tics.size(), 2u);
    const auto& dernier = e.tics.back();
    const auto& avant = e.tics[e.tics.size() - 2];
    EXPECT_GE(dernier.mesure.secondes, budgetEcouteSecondes);
    EXPECT_LT(avant.mesure.secondes, budgetEcouteSecondes);
    // Les tics tombent toutes les 0,25 s d'audio consommé ; la lecture s'arrête juste après le dernier.
    for (std::size_t i = 0; i < e.tics.size(); ++i)
        EXPECT_EQ(e.tics[i].lus, (i + 1) * periodeStatut) << i;
    EXPECT_EQ(e.anneau.debutNonLu(), dernier.lus);
    EXPECT_GT(e.anneau.finDisponible(), e.anneau.debutNonLu()); // la suite reste non lue
}

TEST(Ecoute, DixSecondesPuisSilenceFinitSoixanteSecondesApresLePremierSon)
{
    Ecoute e(fs);
    ASSERT_TRUE(e.ecouter(suite({silence(2.0, fs), auNiveau(bruitRose(10.0, fs, 8), -20.0), silence(70.0, fs)})));
    const auto& dernier = e.tics.back();
    const auto& avant = e.tics[e.tics.size() - 2];
    EXPECT_NEAR(dernier.mesure.secondes, 10.0, 0.3);
    EXPECT_GE(dernier.mesure.ecoule, delaiBudgetTardif);
    EXPECT_LT(avant.mesure.ecoule, delaiBudgetTardif);
    // Le premier son vient après 2 s de silence : la fin tombe 60 s plus tard, au tic près.
    const double finSecondes = static_cast<double>(dernier.lus) / fs;
    EXPECT_NEAR(finSecondes, 2.0 + delaiBudgetTardif, 0.25 + dureeTrame);
}

TEST(Ecoute, UnePisteQuiMonteOublieSesPassagesCalmes)
{
    Ecoute e(fs);
    const Signal calme = auNiveau(bruitRose(10.0, fs, 9), -40.0);
    e.ecouter(calme);
    const double avant = e.analyseur.mesurer().secondes;
    e.ecouter(auNiveau(bruitRose(3.0, fs, 10), 0.0));
    const double apres = e.analyseur.mesurer().secondes;
    EXPECT_NEAR(avant, 10.0, 0.3);
    EXPECT_NEAR(apres, 3.0, 0.3);
}

TEST(Ecoute, LePremierTicVientApresUnQuartDeSeconde)
{
    for (double frequence : {44100.0, 48000.0, 96000.0}) {
        Ecoute e(frequence);
        e.ecouter(silence(0.6, frequence));
        ASSERT_EQ(e.tics.size(), 2u) << frequence;
        EXPECT_EQ(e.tics[0].lus, static_cast<std::uint64_t>(frequence / 4)) << frequence;
    }
}

TEST(Ecoute, LeDecoupageDeLaCaptureNeChangeRien)
{
    // Les mêmes échantillons écrits et lus par morceaux quelconques donnent la même analyse, au bit près.
    const Signal g = auNiveau(bruitRose(6.0, fs, 11), -20.0);
    const Signal d = auNiveau(bruitRose(6.0, fs, 12), -26.0);
    Ecoute reference(fs);
    reference.ecouter(g, d);

    AnneauCapture anneau;
    Analyseur a;
    a.preparerAnalyse(fs);
    a.effacerEcoute(anneau);
    std::mt19937 hasard(13);
    std::uniform_int_distribution<int> taille(1, 4096);
    for (std::size_t debut = 0; debut < g.size();) {
        const int n = std::min<int>(taille(hasard), static_cast<int>(g.size() - debut));
        anneau.ecrire(g.data() + debut, d.data() + debut, n);
        debut += static_cast<std::size_t>(n);
        if (taille(hasard) % 3 == 0)
            continue; // parfois plusieurs blocs s'accumulent avant la vidange
        while (a.consommer(anneau) != FinConsommation::epuise) {
        }
    }
    while (a.consommer(anneau) != FinConsommation::epuise) {
    }

    const Mesure mr = reference.analyseur.mesurer(), m = a.mesurer();
    EXPECT_EQ(m.seuil, mr.seuil);
    EXPECT_EQ(m.secondes, mr.secondes);
    EXPECT_EQ(a.spectreFiltre(m.seuil), reference.analyseur.spectreFiltre(mr.seuil));
    EXPECT_EQ(a.histogramme().compte, reference.analyseur.histogramme().compte);
    EXPECT_EQ(a.histogramme().puissance, reference.analyseur.histogramme().puissance);
    EXPECT_EQ(a.energiesStereo(m.seuil).cotes, reference.analyseur.energiesStereo(mr.seuil).cotes);
}

// Des échantillons absurdes épars ne coûtent qu'eux-mêmes : lus comme des zéros, ils laissent l'écoute finir
// au même tic, le spectre à 0,05 dB près pour un par trame (un zéro sur 200 ajoute un souffle blanc qui relève
// les dernières bandes d'un dixième de dB). Denses, ils font écarter les trames, et quand presque tout ce qui
// n'est pas du silence est écarté, la mesure le dit au lieu d'attendre du son.
TEST(Ecoute, LesEchantillonsAbsurdes)
{
    const Signal propre = auNiveau(bruitRose(40.0, fs, 71), -12.0);
    Ecoute reference(fs);
    ASSERT_TRUE(reference.ecouter(propre));
    const Mesure mr = reference.analyseur.mesurer();
    const Bandes attendu = reference.analyseur.spectreFiltre(mr.seuil);

    const auto toutes = [](std::size_t periode, float valeur) {
        return [periode, valeur](Signal& s) {
            for (std::size_t i = periode / 2; i < s.size(); i += periode)
                s[i] = valeur;
        };
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Cas {
        const char* nom;
        std::function<void(Signal&)> abimer;
        bool finit; // sinon : presque tout absurde
        double toleranceDb = 0.05;
    };
    const Cas cas[] = {
        {"un NaN toutes les 8192", toutes(8192, nan), true},
        {"un 1e6 toutes les 8192", toutes(8192, 1e6f), true},
        {"un -inf tous les 200 (0,5 %)", toutes(200, -inf), true, 0.15},
        {"un NaN tous les 64 (1,6 %)", toutes(64, nan), false},
        {"tout NaN", toutes(1, nan), false},
        {"tout +inf", toutes(1, inf), false},
        {"tout à +66 dBFS", toutes(1, 2000.0f), false},
        {"2 s de son puis des NaN", [&](Signal& s) { toutes(1, nan)(s); std::copy_n(propre.begin(), 2 * 48000, s.begin()); },
         false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Signal abime = propre;
        c.abimer(abime);
        Ecoute e(fs);
        const bool finie = e.ecouter(abime, abime);
        const Mesure m = e.analyseur.mesurer();
        EXPECT_EQ(finie, c.finit);
        EXPECT_EQ(m.absurde, !c.finit);
        if (!c.finit)
            continue;
        EXPECT_EQ(e.anneau.debutNonLu(), reference.anneau.debutNonLu()) << "le même tic que sans eux";
        const Bandes b = e.analyseur.spectreFiltre(m.seuil);
        for (int j = 0; j < nbBandes; ++j)
            EXPECT_NEAR(b[static_cast<size_t>(j)], attendu[static_cast<size_t>(j)], c.toleranceDb) << j;
    }
}

TEST(Ecoute, EffacerRepartDeZeroEtSauteLArriere)
{
    Ecoute e(fs);
    e.ecouter(auNiveau(bruitRose(3.0, fs, 14), -20.0));
    const Signal encore = auNiveau(bruitRose(1.0, fs, 15), -20.0);
    e.anneau.ecrire(encore.data(), encore.data(), static_cast<int>(encore.size()));
    e.analyseur.effacerEcoute(e.anneau);
    EXPECT_EQ(e.anneau.debutNonLu(), e.anneau.finDisponible());
    EXPECT_TRUE(rienNEstRange(e.analyseur));
    EXPECT_EQ(e.analyseur.mesurer().seuil, seuilSansSon);
    EXPECT_EQ(e.analyseur.nombreAttaques(), 0.0);
}

TEST(Ecoute, UnChangementDeFrequenceRepartDeZero)
{
    Ecoute e(fs);
    e.ecouter(auNiveau(bruitRose(3.0, fs, 16), -20.0));
    constexpr double nouvelle = 96000.0;
    constexpr double pasNouveau = 8192.0 / nouvelle;
    e.analyseur.preparerAnalyse(nouvelle);
    e.analyseur.effacerEcoute(e.anneau);
    EXPECT_EQ(e.analyseur.frequence(), nouvelle);
    const std::uint64_t debut = e.anneau.debutNonLu();
    e.tics.clear();
    e.ecouter(auNiveau(bruitRose(3.0, nouvelle, 17), -20.0));
    // Une trame pleine toutes les 8192 échantillons dès que la première est remplie.
    EXPECT_NEAR(e.analyseur.mesurer().secondes, 3.0 - pasNouveau, pasNouveau);
    EXPECT_EQ(e.tics.front().lus - debut, 24000u); // 0,25 s à 96 kHz
}
