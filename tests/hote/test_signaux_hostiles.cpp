// Ce que l'audio d'avant ou le projet font au vrai paquet : un échantillon absurde pendant l'écoute,
// un appris vide restauré sur une instance qui corrige, des courbes qui arrivent pendant le bypass.
#include <cmath>
#include <cstring>
#include <limits>

#include "appris_essai.h"
#include "fixture_hote.h"
#include "jeu.h"

namespace talve::hote {
namespace {

using namespace jeu;

bool memesBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

class SignauxHostiles : public FixtureHote {
protected:
    // Joue la piste jusqu'à la fin de l'écoute, une valeur glissée à la place d'un échantillon ; rend les secondes jouées.
    double apprendreAvec(HoteSansTete& h, float valeur, double instant)
    {
        PisteInegale piste(frequence, 42);
        const auto position = static_cast<long>(instant * frequence);
        return jouerJusquAApprendre(h, piste, {}, [&](juce::AudioBuffer<float>& tampon, long debut) {
            if (position >= debut && position < debut + bloc)
                tampon.setSample(0, static_cast<int>(position - debut), valeur);
        });
    }
};

TEST_F(SignauxHostiles, UnEchantillonAbsurdeNEmpoisonnePasLEcoute)
{
    hote->nommerPiste("Audio 1");
    const double sansRien = apprendreAvec(*hote, 0.0f, 7.3);
    const auto attendu = apprisDe(*hote);
    ASSERT_TRUE(attendu.appris);

    struct Cas { const char* nom; float valeur; };
    const Cas cas[] = {{"+inf", std::numeric_limits<float>::infinity()}, {"1e15", 1e15f}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto h = chargerHorsLigne();
        ASSERT_NE(h, nullptr);
        h->nommerPiste("Audio 1");
        const double jouees = apprendreAvec(*h, c.valeur, 7.3);
        const auto a = apprisDe(*h);
        ASSERT_TRUE(a.appris) << "l'écoute finit";
        EXPECT_LE(jouees, sansRien + 1.0) << "dans le budget habituel";
        for (float v : a.spectre)
            ASSERT_TRUE(std::isfinite(v));
        for (float v : a.correction)
            ASSERT_TRUE(std::isfinite(v));
        EXPECT_EQ(a.reconnue, attendu.reconnue);
        EXPECT_NEAR(a.coups, attendu.coups, 0.5);
    }
}

// Une piste à pleine échelle avec un échantillon absurde toutes les 8192 sur chaque canal : chaque trame FFT en
// tient un ou deux. Lus comme des zéros, ils n'arrêtent pas l'écoute : elle finit au même bloc que sans eux,
// sur le même spectre à 0,05 dB près.
TEST_F(SignauxHostiles, DesEchantillonsAbsurdesEparsNArretentPasLEcoute)
{
    const auto apprendreAvecUnToutesLes = [](HoteSansTete& h, float valeur) {
        constexpr int periode = 8192;
        PisteInegale piste(frequence, 43); // crêtes à 0 dBFS, −13 dBFS efficaces
        // L'appris regardé après chaque bloc : la fin de l'écoute se lit au bloc près.
        return jouerJusquAApprendre(h, piste, {1}, [&](juce::AudioBuffer<float>& tampon, long debut) {
            for (int i = 0; i < bloc; ++i)
                if ((debut + i) % periode == periode / 2)
                    for (int c = 0; c < 2; ++c)
                        tampon.setSample(c, i, valeur);
        });
    };
    hote->nommerPiste("Audio 1");
    const double sansRien = apprendreAvecUnToutesLes(*hote, 0.0f);
    const auto attendu = apprisDe(*hote);
    ASSERT_TRUE(attendu.appris);

    struct Cas { const char* nom; float valeur; };
    const Cas cas[] = {{"NaN", std::numeric_limits<float>::quiet_NaN()}, {"1e6", 1e6f}, {"-inf", -std::numeric_limits<float>::infinity()}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto h = chargerHorsLigne();
        ASSERT_NE(h, nullptr);
        h->nommerPiste("Audio 1");
        EXPECT_EQ(apprendreAvecUnToutesLes(*h, c.valeur), sansRien) << "la fin de l'écoute au même bloc";
        const auto a = apprisDe(*h);
        ASSERT_TRUE(a.appris) << "l'écoute finit";
        EXPECT_EQ(a.reconnue, attendu.reconnue);
        for (int j = 0; j < nbBandes; ++j)
            EXPECT_NEAR(a.spectre[static_cast<size_t>(j)], attendu.spectre[static_cast<size_t>(j)], 0.05) << j;
    }
}

TEST_F(SignauxHostiles, UnApprisVideRestaureRendLEntreeAuBitPres)
{
    hote->restaurer(etatAppris(100.0f));
    PisteInegale piste(frequence, 5);
    std::vector<float> entree;
    auto sortie = jouer(*hote, piste, 1.0, &entree);
    ASSERT_FALSE(memesBits(sortie, entree)) << "l'instance corrige";

    // Hors ligne, le travailleur reprend l'état avant le bloc suivant, puis la courbe s'efface en 0,12 s.
    hote->restaurer(etat::ecrireEtat(juce::ValueTree(typeEtatTalve()), Appris{}));
    jouer(*hote, piste, 0.2);
    entree.clear();
    sortie = jouer(*hote, piste, 1.0, &entree);
    EXPECT_TRUE(memesBits(sortie, entree)) << "la fenêtre dit « j'écoute » : le son est celui de l'entrée";
    EXPECT_FALSE(apprisDe(*hote).appris);
}

// En bypass, la sortie est l'entrée au bit près du premier échantillon au dernier, pendant que la
// première courbe arrive à la fin de l'écoute, puis qu'une autre la remplace.
TEST_F(SignauxHostiles, LeBypassResteExactQuandLesCourbesArrivent)
{
    hote->nommerPiste("Lead Vox");
    hote->definir("bypass", 1.0f);
    PisteInegale piste(frequence, 9);
    constexpr double tranche = 0.5, limite = 40.0;
    double jouees = 0;
    for (; !apprisDe(*hote).appris && jouees < limite; jouees += tranche) {
        std::vector<float> entree;
        const auto sortie = jouer(*hote, piste, tranche, &entree);
        ASSERT_TRUE(memesBits(sortie, entree)) << "pendant l'écoute, à " << jouees << " s";
    }
    ASSERT_TRUE(apprisDe(*hote).appris);
    std::vector<float> entree;
    auto sortie = jouer(*hote, piste, 4.0, &entree);
    EXPECT_TRUE(memesBits(sortie, entree)) << "pendant le fondu de la première courbe";

    hote->definir("famille", static_cast<float>(cordes));
    entree.clear();
    sortie = jouer(*hote, piste, 2.0, &entree);
    EXPECT_TRUE(memesBits(sortie, entree)) << "pendant le fondu d'une nouvelle courbe";
    EXPECT_EQ(apprisDe(*hote).famille, cordes);

    hote->definir("bypass", 0.0f);
    entree.clear();
    sortie = jouer(*hote, piste, 1.0, &entree);
    EXPECT_FALSE(memesBits(sortie, entree)) << "le bypass levé, la correction revient";
}

} // namespace
} // namespace talve::hote
