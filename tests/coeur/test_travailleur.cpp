// Le moteur avec son travailleur : apprendre, poser la courbe, la refaire, réécouter, restaurer.
// Les attentes portent sur une condition avec une échéance large, jamais sur un temps fixe.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "coeur/ecoute_reference.h"
#include "coeur/moteur.h"
#include "essai/appris.h"
#include "essai/ecoute.h"
#include "essai/jeu_moteur.h"
#include "essai/frequence.h"

namespace talve {
namespace {

using namespace std::chrono_literals;

bool attendre(const std::function<bool()>& condition, std::chrono::seconds echeance = 20s)
{
    const auto fin = std::chrono::steady_clock::now() + echeance;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > fin)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class MoteurAvecTravailleur : public testing::Test {
protected:
    static constexpr double frequence = essai::frequenceEssai;
    static constexpr int bloc = 512;

    void SetUp() override
    {
        moteur.brancherParametres({&famille, &cible, &pente, &reference});
        moteur.definirNomPiste("Lead Vox");
        moteur.preparer(frequence);
    }

    // Fait passer le signal au rythme du travailleur ; rend la sortie. Le relevé est noté à chaque bloc si demandé.
    essai::Signal jouer(const essai::Signal& entree, std::vector<double>* secondesVues = nullptr)
    {
        essai::Signal gauche = entree, droite = entree;
        essai::jouerAuRythme(moteur, gauche, droite, bloc, quantite, Rendu::tempsReel, essai::Jusqua::finDuSignal, [&] {
            if (secondesVues != nullptr)
                secondesVues->push_back(moteur.lireReleve().secondes);
        });
        return gauche;
    }

    void apprendre()
    {
        jouer(essai::bruitBlanc(25.0, frequence, 7));
        ASSERT_TRUE(attendre([&] { return moteur.lireReleve().copieAppris.appris; }));
    }

    std::uint32_t sequence() { return moteur.publication().sequenceActuelle(); }

    Publication derniere()
    {
        Publication p;
        std::uint32_t lue = 0;
        EXPECT_TRUE(attendre([&] { return moteur.publication().lire(lue, p); }));
        return p;
    }

    std::atomic<float> famille{0.0f}, cible{0.0f}, pente{-3.0f}, reference{0.0f};
    double quantite = 1.0;
    Moteur moteur;
};

TEST_F(MoteurAvecTravailleur, EcouteReconnaitParLeNomEtPoseLaCourbe)
{
    std::vector<double> secondesVues;
    jouer(essai::bruitBlanc(25.0, frequence, 3), &secondesVues);
    ASSERT_TRUE(attendre([&] { return moteur.lireReleve().copieAppris.appris; }));
    EXPECT_FALSE(moteur.ecoute.load());
    EXPECT_GT(*std::max_element(secondesVues.begin(), secondesVues.end()), 10.0) << "le compte grandit en direct";
    EXPECT_TRUE(std::is_sorted(secondesVues.begin(), secondesVues.begin() + 100)) << "un son stable ne perd pas de secondes";

    const auto r = moteur.lireReleve();
    EXPECT_GE(r.copieAppris.secondes, budgetEcouteSecondes);
    EXPECT_LT(r.copieAppris.secondes, budgetEcouteSecondes + 0.5);
    EXPECT_EQ(r.copieAppris.reconnue, voix);
    EXPECT_EQ(r.copieAppris.source, sourceNom);
    EXPECT_DOUBLE_EQ(r.copieAppris.confiance, 0.9);
    EXPECT_EQ(r.copieAppris.nom, "Lead Vox");
    EXPECT_TRUE(r.copieAppris.aCourbe);
    EXPECT_EQ(r.familleUtilisee, voix);
    EXPECT_TRUE(r.aSpectre);
    EXPECT_EQ(r.reglage.nbClochesUtiles, nbCloches);
    EXPECT_TRUE(r.dessin.valide);
    // Le bruit blanc monte de 3 dB par octave sur l'analyseur : la courbe doit baisser les aigus.
    EXPECT_LT(r.reglage.gains[24], r.reglage.gains[12]);
    EXPECT_FLOAT_EQ(derniere().fondu, 3.0f);

    const auto entree = essai::bruitBlanc(4.0, frequence, 11);
    const auto sortie = jouer(entree);
    double ecart = 0;
    for (size_t i = entree.size() / 2; i < entree.size(); ++i)
        ecart = std::max(ecart, static_cast<double>(std::abs(sortie[i] - entree[i])));
    EXPECT_GT(ecart, 0.01) << "la courbe est entendue après le fondu";
}

// Hors ligne, le fil audio attend le travailleur : l'écoute finit pendant le bloc qui l'achève, la
// courbe d'une restauration ou d'un réglage est en place au bloc qui suit, sans rien attendre d'autre.
TEST_F(MoteurAvecTravailleur, HorsLigneToutArriveAuBlocQuiLeDemande)
{
    const auto signal = essai::bruitBlanc(25.0, frequence, 3);
    essai::Signal gauche = signal, droite = signal;
    const size_t debut =
        essai::jouerAuRythme(moteur, gauche, droite, bloc, quantite, Rendu::horsLigne, essai::Jusqua::apprentissage);
    const auto appris = moteur.lireReleve().copieAppris;
    ASSERT_TRUE(appris.appris) << "l'écoute finit sans attendre le travailleur à côté";
    EXPECT_EQ(appris.perdus, 0u);
    EXPECT_TRUE(moteur.coteAudio().courbeRecue()) << "la courbe est reprise au bloc même";
    EXPECT_EQ(moteur.echantillonsPerdus.load(), 0u);

    // Un réglage change : la nouvelle courbe est publiée avant le bloc suivant.
    const auto avant = moteur.lireReleve().numeroCourbe;
    famille = static_cast<float>(cordes);
    float* canaux[] = {gauche.data() + debut, droite.data() + debut};
    moteur.traiter(canaux, 2, bloc, quantite, false, Rendu::horsLigne);
    EXPECT_EQ(moteur.lireReleve().numeroCourbe, avant + 1);
    EXPECT_EQ(moteur.lireReleve().familleUtilisee, cordes);
}

// La référence, demandée par le fil des messages, écoutée par le travailleur : la courbe la vise quand le
// paramètre le demande, revient à la pente quand elle est effacée ; un fichier sans son est refusé.
TEST_F(MoteurAvecTravailleur, UneReferenceChargeeEstVisee)
{
    apprendre();
    const auto surLaPente = moteur.lireReleve();
    static const auto son = essai::auNiveau(essai::bruitRose(25.0, frequence, 44), -18.0);
    static const auto rien = essai::silence(3.0, frequence);
    const auto source = [](const essai::Signal& s) {
        SourceReference r{"ref", frequence, static_cast<std::int64_t>(s.size()), {}, {}};
        r.lire = [&s](std::int64_t debut, int n, float* g, float* d) {
            std::copy_n(s.begin() + debut, n, g);
            std::copy_n(s.begin() + debut, n, d);
        };
        return r;
    };

    reference = 1.0f;
    moteur.demanderReference(source(son));
    ASSERT_TRUE(attendre([&] { return moteur.lireReleve().copieAppris.surReference; }));
    const auto surLaReference = moteur.lireReleve();
    EXPECT_TRUE(surLaReference.reference.presente);
    EXPECT_EQ(surLaReference.reference.nom, "ref");
    EXPECT_EQ(moteur.referenceAEnregistrer().spectre, surLaReference.reference.spectre);
    EXPECT_NE(surLaReference.reglage.gains, surLaPente.reglage.gains);
    EXPECT_EQ(surLaReference.copieAppris.secondes, surLaPente.copieAppris.secondes) << "sans réécouter la piste";

    moteur.effacerReference();
    ASSERT_TRUE(attendre([&] { return !moteur.lireReleve().copieAppris.surReference; }));
    EXPECT_FALSE(moteur.lireReleve().reference.presente);
    EXPECT_EQ(moteur.lireReleve().reglage.gains, surLaPente.reglage.gains) << "la pente, de nouveau";

    moteur.demanderReference(source(rien));
    ASSERT_TRUE(attendre([&] { return !moteur.lireReleve().erreurReference.empty(); }));
    EXPECT_FALSE(moteur.lireReleve().reference.presente);
    EXPECT_FALSE(moteur.lireReleve().copieAppris.surReference);
}

// Une cible apprise de plusieurs fichiers : le travailleur les écoute l'un après l'autre, chacun comme une
// référence, puis la conclusion reçoit ces écoutes dans l'ordre et la référence qu'elle rend est visée. Un
// fichier sans son arrête la file et se nomme ; rien ne change alors.
TEST_F(MoteurAvecTravailleur, UneCibleSApprendDeFichiersEcoutesLUnApresLAutre)
{
    apprendre();
    static const essai::Signal sons[] = {essai::auNiveau(essai::bruitRose(25.0, frequence, 51), -18.0),
                                         essai::auNiveau(essai::bruitBlanc(21.0, frequence, 52), -30.0),
                                         essai::auNiveau(essai::bruitRose(9.0, frequence, 53), -24.0)};
    static const auto rien = essai::silence(3.0, frequence);
    const auto source = [](const essai::Signal& s, const char* origine) {
        SourceReference r{origine, frequence, static_cast<std::int64_t>(s.size()), {}, origine};
        r.lire = [&s](std::int64_t debut, int n, float* g, float* d) {
            std::copy_n(s.begin() + debut, n, g);
            std::copy_n(s.begin() + debut, n, d);
        };
        return r;
    };
    const char* const origines[] = {"a.wav", "b.wav", "c.wav"};
    std::vector<EcouteCible> recues;
    const auto conclure = [&recues](const std::vector<EcouteCible>& ecoutes) {
        recues = ecoutes;
        Reference r;
        r.presente = true;
        r.nom = "cible";
        r.spectre = ecoutes.back().spectre;
        r.provenance = Provenance::cible;
        return SuiviReference::Conclusion{r, {}, "apprise"};
    };

    reference = 1.0f;
    moteur.apprendreCible({source(sons[0], origines[0]), source(sons[1], origines[1]), source(sons[2], origines[2])},
                          conclure);
    ASSERT_TRUE(attendre([&] { return moteur.lireReleve().reference.presente; }));
    const auto r = moteur.lireReleve();
    EXPECT_EQ(r.reference.nom, "cible");
    EXPECT_EQ(r.reference.provenance, Provenance::cible);
    EXPECT_EQ(r.messageReference, "apprise");
    EXPECT_FALSE(r.referenceEnEcoute);
    ASSERT_TRUE(attendre([&] { return moteur.lireReleve().copieAppris.surReference; }));
    ASSERT_EQ(recues.size(), 3u);
    for (size_t i = 0; i < recues.size(); ++i) {
        EXPECT_EQ(recues[i].origine, origines[i]);
        EXPECT_EQ(recues[i].frequence, frequence);
        EXPECT_EQ(recues[i].spectre, ecouterReference(source(sons[i], origines[i]))->spectre) << origines[i];
        EXPECT_GE(recues[i].secondes, 20.0) << "un fichier court est rejoué, comme une référence";
    }

    recues.clear();
    moteur.apprendreCible({source(sons[0], "a.wav"), source(rien, "muet.wav"), source(sons[2], "c.wav")}, conclure);
    ASSERT_TRUE(attendre([&] { return !moteur.lireReleve().erreurReference.empty(); }));
    EXPECT_EQ(moteur.lireReleve().erreurReference.rfind("muet.wav : pas assez de son", 0), 0u)
        << moteur.lireReleve().erreurReference;
    EXPECT_TRUE(recues.empty()) << "pas de conclusion sans toutes les écoutes";
    EXPECT_EQ(moteur.lireReleve().reference.nom, "cible");
}

TEST_F(MoteurAvecTravailleur, ChangerDeReglageRefaitLaCourbeSansReecouter)
{
    apprendre();
    const auto avant = moteur.lireReleve();

    const auto s0 = sequence();
    pente = 1.0f; // sans « Pente libre », la pente ne compte pas
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(sequence(), s0);

    famille = static_cast<float>(cordes);
    ASSERT_TRUE(attendre([&] { return moteur.lireReleve().familleUtilisee == cordes; }));
    const auto apres = moteur.lireReleve();
    EXPECT_FALSE(moteur.ecoute.load());
    EXPECT_DOUBLE_EQ(apres.confianceUtilisee, 1.0);
    EXPECT_EQ(apres.copieAppris.famille, cordes);
    EXPECT_EQ(apres.copieAppris.secondes, avant.copieAppris.secondes) << "même analyse";
    EXPECT_EQ(apres.copieAppris.spectre, avant.copieAppris.spectre);
    EXPECT_FLOAT_EQ(derniere().fondu, 0.8f);

    pente = -3.0005f;
    cible = 3.0f;
    ASSERT_TRUE(attendre([&] {
        const auto a = moteur.lireReleve().copieAppris;
        return a.cible == 3 && a.pente == -3.0005f;
    }));
    const auto s1 = sequence();
    pente = -3.0005f + 0.0009f; // moins d'un millième de dB/oct : rien
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(sequence(), s1);
    pente = -6.0f;
    ASSERT_TRUE(attendre([&] { return moteur.lireReleve().copieAppris.pente == -6.0f; }));
    EXPECT_NE(sequence(), s1);
}

TEST_F(MoteurAvecTravailleur, ReecouterGardeLAncienneCourbe)
{
    apprendre();
    const auto s0 = sequence();
    moteur.demanderReecoute();
    ASSERT_TRUE(attendre([&] { return moteur.lireReleve().reecoute; }));
    EXPECT_TRUE(moteur.ecoute.load());
    jouer(essai::bruitBlanc(5.0, frequence, 5));
    EXPECT_EQ(sequence(), s0) << "l'ancienne courbe reste en place pendant la réécoute";
    EXPECT_TRUE(moteur.coteAudio().courbeRecue());

    jouer(essai::bruitBlanc(20.0, frequence, 6));
    ASSERT_TRUE(attendre([&] { return !moteur.lireReleve().reecoute && !moteur.ecoute.load(); }));
    EXPECT_NE(sequence(), s0);
}

TEST_F(MoteurAvecTravailleur, UnChangementDeFrequenceRecommenceLEcoute)
{
    jouer(essai::bruitBlanc(6.0, frequence, 8));
    ASSERT_TRUE(attendre([&] { return moteur.lireReleve().secondes > 4.0; }));
    moteur.preparer(44100.0);
    ASSERT_TRUE(attendre([&] { return moteur.lireReleve().secondes < 1.0; }));
    EXPECT_TRUE(moteur.ecoute.load());
}

TEST_F(MoteurAvecTravailleur, UnChangementDeFrequenceRefaitLaCourbeFigee)
{
    apprendre();
    const auto correction = moteur.lireReleve().copieAppris.correction;
    const auto s0 = sequence();
    moteur.preparer(22050.0);
    ASSERT_TRUE(attendre([&] { return sequence() != s0 && moteur.lireReleve().reglage.frequence == 22050.0; }));
    const auto r = moteur.lireReleve();
    EXPECT_FALSE(moteur.ecoute.load());
    EXPECT_EQ(r.copieAppris.correction, correction) << "la correction figée est reprise telle quelle";
    EXPECT_EQ(r.reglage.nbClochesUtiles, 26);
    const auto p = derniere();
    EXPECT_FLOAT_EQ(p.fondu, 0.12f);
    for (int k = 26; k < nbCloches; ++k)
        EXPECT_EQ(p.gains[static_cast<size_t>(k)], 0.0f);
}

TEST(Restauration, AttendLaPremiereFrequencePuisPoseLaCourbeFigee)
{
    Appris appris = essai::apprisVoix();
    appris.aCourbe = true;
    for (int j = 20; j < 40; ++j)
        appris.correction[static_cast<size_t>(j)] = (j % 2 == 0) ? 2.0f : -3.0f;

    Moteur moteur;
    moteur.restaurerAppris(appris);
    EXPECT_TRUE(moteur.apprisAEnregistrer().appris) << "enregistrer juste après une restauration garde l'appris";
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(moteur.publication().sequenceActuelle(), 0u) << "rien avant que l'hôte ne prépare";

    moteur.preparer(48000.0);
    ASSERT_TRUE(attendre([&] { return moteur.publication().sequenceActuelle() != 0u; }));
    const auto r = moteur.lireReleve();
    EXPECT_FALSE(moteur.ecoute.load());
    EXPECT_EQ(r.copieAppris.correction, appris.correction);
    EXPECT_EQ(r.copieAppris.secondes, appris.secondes);
    Publication p;
    std::uint32_t lue = 0;
    ASSERT_TRUE(moteur.publication().lire(lue, p));
    EXPECT_FLOAT_EQ(p.fondu, 0.12f);
}

TEST(Restauration, UnEnregistrementVideFaitEcouter)
{
    Moteur moteur;
    moteur.preparer(48000.0);
    moteur.restaurerAppris(Appris{});
    ASSERT_TRUE(attendre([&] { return !moteur.apprisAEnregistrer().appris && moteur.ecoute.load(); }));
    EXPECT_FALSE(moteur.lireReleve().copieAppris.appris);
}

// Un appris sans écoute finie, restauré sur une instance qui corrige : la fenêtre dit « j'écoute », le
// son doit revenir à l'entrée. La courbe plate part en fondu de restauration, sur les mêmes cloches.
TEST_F(MoteurAvecTravailleur, UnEnregistrementVideEffaceLaCourbeEnFondu)
{
    apprendre();
    const auto avant = moteur.lireReleve();
    EXPECT_GT(avant.numeroCourbe, 0u);
    moteur.restaurerAppris(Appris{});
    ASSERT_TRUE(attendre([&] { return moteur.lireReleve().numeroCourbe == avant.numeroCourbe + 1; }));
    const auto r = moteur.lireReleve();
    EXPECT_TRUE(moteur.ecoute.load());
    EXPECT_FALSE(r.copieAppris.appris);
    EXPECT_FALSE(r.dessin.valide);
    EXPECT_EQ(r.reglage.gains, Courbe{});
    const auto p = derniere();
    EXPECT_FLOAT_EQ(p.fondu, 0.12f);
    EXPECT_EQ(p.nbClochesUtiles, avant.reglage.nbClochesUtiles);
    EXPECT_EQ(p.gains, Courbe{});
    EXPECT_EQ(p.compensation, TableCompensation{});

    const auto entree = essai::bruitBlanc(1.0, frequence, 12);
    const auto sortie = jouer(entree);
    const size_t apresFondu = static_cast<size_t>(0.2 * frequence);
    EXPECT_TRUE(std::equal(sortie.begin() + static_cast<std::ptrdiff_t>(apresFondu), sortie.end(),
                           entree.begin() + static_cast<std::ptrdiff_t>(apresFondu)))
        << "après le fondu, la sortie est l'entrée au bit près";
}

} // namespace
} // namespace talve

namespace talve {
namespace {

// Un hôte qui enregistre juste après avoir restauré, pendant que le travailleur publie en direct,
// doit toujours retrouver l'appris restauré. L'anneau toujours plein fait durer chaque vidange, avec
// ses relevés en direct : une restauration tombe souvent au milieu.
TEST(Restauration, EnregistrerPendantLaRepriseGardeLAppris)
{
    std::atomic<float> famille{0.0f}, cible{0.0f}, pente{-3.0f}, reference{0.0f};
    Moteur moteur;
    moteur.brancherParametres({&famille, &cible, &pente, &reference});
    moteur.preparer(48000.0);
    std::atomic<bool> fini{false};
    std::thread audio([&] {
        auto signal = essai::bruitBlanc(1.0, 48000.0, 4);
        while (!fini) {
            for (size_t debut = 0; debut + 512 <= signal.size() && !fini; debut += 512) {
                float* canaux[] = {signal.data() + debut, signal.data() + debut};
                moteur.traiter(canaux, 1, 512, 1.0, false); // sans pause : l'anneau reste plein
            }
        }
    });
    const Appris appris = essai::apprisVoix();
    int perdus = 0;
    for (int essai = 0; essai < 40; ++essai) {
        moteur.restaurerAppris(Appris{}); // réécoute : le travailleur publie des relevés en direct
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        moteur.restaurerAppris(appris);
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
        while (std::chrono::steady_clock::now() < fin)
            perdus += moteur.apprisAEnregistrer().appris ? 0 : 1;
    }
    fini = true;
    audio.join();
    EXPECT_EQ(perdus, 0);
}

} // namespace
} // namespace talve
