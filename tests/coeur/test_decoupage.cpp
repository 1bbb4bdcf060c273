// L'appris ne dépend que des échantillons entendus et des réglages : ni de la façon dont les passages du
// travailleur tombent sur le son, ni du moment où il s'y met, ni du rendu (temps réel ou hors ligne).
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <thread>

#include "coeur/moteur.h"
#include "essai/ecoute.h"
#include "essai/jeu_moteur.h"
#include "essai/frequence.h"
#include "essai/travailleur_seul.h"

namespace talve {
namespace {

constexpr double frequence = essai::frequenceEssai;

// Les champs de l'appris qui viennent de l'écoute, comparés au bit près.
void exigerMemeAppris(const Appris& a, const Appris& b)
{
    ASSERT_TRUE(a.appris);
    ASSERT_TRUE(b.appris);
    EXPECT_EQ(std::memcmp(a.spectre.data(), b.spectre.data(), sizeof a.spectre), 0);
    EXPECT_EQ(std::memcmp(a.bruit.data(), b.bruit.data(), sizeof a.bruit), 0);
    EXPECT_EQ(std::memcmp(a.correction.data(), b.correction.data(), sizeof a.correction), 0);
    EXPECT_EQ(a.aBruit, b.aBruit);
    const double champs[][2] = {{a.grave, b.grave},         {a.medium, b.medium},     {a.aigu, b.aigu},
                                {a.coups, b.coups},         {a.attaques, b.attaques}, {a.largeur, b.largeur},
                                {a.centroide, b.centroide}, {a.secondes, b.secondes}, {a.confiance, b.confiance}};
    for (const auto& c : champs)
        EXPECT_EQ(std::memcmp(&c[0], &c[1], sizeof(double)), 0) << c[0] << " / " << c[1];
    EXPECT_EQ(a.reconnue, b.reconnue);
    EXPECT_EQ(a.perdus, b.perdus);
}

struct Ecoute {
    Appris appris;
    std::uint64_t fin = 0; // échantillons lus quand l'écoute a fini
};

// Chaque passage est appelé après chaque morceau de son écrit ; le premier vient après le premier morceau.
Ecoute ecouterParPassages(const essai::Signal& gauche, const essai::Signal& droite,
                          const std::function<int()>& morceau)
{
    essai::TravailleurSeul e;
    e.preparer(frequence);
    for (std::size_t debut = 0; debut < gauche.size() && e.ecoute.load();) {
        const int n = std::min<int>(morceau(), static_cast<int>(gauche.size() - debut));
        debut += static_cast<std::size_t>(e.anneau.ecrire(gauche.data() + debut, droite.data() + debut, n));
        e.travailleur.tic();
    }
    return {e.travailleur.apprisAEnregistrer(), e.anneau.debutNonLu()};
}

TEST(Decoupage, LesPassagesDuTravailleurNeChangentRien)
{
    const auto g = essai::auNiveau(essai::bruitRose(40.0, frequence, 61), -18.0);
    const auto d = essai::auNiveau(essai::bruitRose(40.0, frequence, 62), -24.0);
    std::mt19937 hasard(5);
    std::uniform_int_distribution<int> taille(1, 4096);
    struct Cas {
        const char* nom;
        std::function<int()> morceau;
    };
    const Cas cas[] = {
        {"échantillon par échantillon", [] { return 1; }},
        {"tailles au hasard", [&] { return taille(hasard); }},
        {"l'anneau plein à chaque passage", [] { return static_cast<int>(AnneauCapture::taille); }},
        {"blocs de 512", [] { return 512; }},
    };
    const auto attendu = ecouterParPassages(g, d, cas[0].morceau);
    ASSERT_TRUE(attendu.appris.appris);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto e = ecouterParPassages(g, d, c.morceau);
        exigerMemeAppris(e.appris, attendu.appris);
        EXPECT_EQ(e.fin, attendu.fin) << "l'écoute finit au même échantillon";
    }
}

// Un moteur neuf, préparé puis nourri du même son par blocs : hors ligne, ou en temps réel sans jamais
// prendre assez d'avance sur le travailleur pour perdre un échantillon.
Appris apprendreAvecLeMoteur(essai::Signal g, essai::Signal d, Rendu rendu)
{
    using namespace std::chrono_literals;
    constexpr int bloc = 512;
    std::atomic<float> famille{0.0f}, cible{0.0f}, pente{-3.0f}, reference{0.0f};
    Moteur moteur;
    moteur.brancherParametres({&famille, &cible, &pente, &reference});
    moteur.definirNomPiste("Audio 1");
    moteur.preparer(frequence);
    essai::jouerAuRythme(moteur, g, d, bloc, 1.0, rendu, essai::Jusqua::apprentissage);
    // En temps réel, le travailleur finit peut-être l'écoute après le dernier bloc.
    const auto echeance = std::chrono::steady_clock::now() + 60s;
    while (!moteur.apprisAEnregistrer().appris && std::chrono::steady_clock::now() < echeance)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(moteur.echantillonsPerdus.load(), 0u);
    return moteur.apprisAEnregistrer();
}

TEST(Decoupage, EnTempsReelSansPerteLeMemeAppriQueHorsLigne)
{
    const auto g = essai::auNiveau(essai::bruitRose(30.0, frequence, 63), -18.0);
    const auto d = essai::auNiveau(essai::bruitRose(30.0, frequence, 64), -21.0);
    const auto horsLigne = apprendreAvecLeMoteur(g, d, Rendu::horsLigne);
    for (int essai = 0; essai < 3; ++essai) {
        SCOPED_TRACE(essai);
        exigerMemeAppris(apprendreAvecLeMoteur(g, d, Rendu::tempsReel), horsLigne);
    }
}

} // namespace
} // namespace talve
