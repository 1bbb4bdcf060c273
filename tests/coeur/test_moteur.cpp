#include <gtest/gtest.h>

#include <cstring>

#include "coeur/moteur.h"
#include "essai/moteur.h"

using namespace talve;
using namespace talve::essai;

namespace {

bool memesBits(const float* a, const float* b, size_t n) { return std::memcmp(a, b, n * sizeof(float)) == 0; }

// Ce que les anneaux ont reçu depuis le début, gauche puis droite.
std::pair<std::vector<float>, std::vector<float>> lireAnneaux(Moteur& m)
{
    std::vector<float> g, d;
    AnneauCapture& a = m.anneau();
    for (std::uint64_t n = a.debutNonLu(); n < a.finDisponible(); ++n) {
        g.push_back(a.gauche(n));
        d.push_back(a.droite(n));
    }
    return {g, d};
}

} // namespace

TEST(Moteur, ConstructionPuisDestructionArreteLeTravailleur)
{
    for (int i = 0; i < 3; ++i) {
        Moteur m;
        EXPECT_TRUE(m.ecoute.load());
        EXPECT_EQ(m.frequencePubliee.load(), 0.0);
    }
}

TEST(Moteur, PreparerPublieLaFrequence)
{
    Moteur m;
    m.preparer(44100);
    EXPECT_EQ(m.frequencePubliee.load(), 44100.0);
    m.preparer(900);
    EXPECT_EQ(m.frequencePubliee.load(), 48000.0);
}

TEST(Moteur, NomDePiste)
{
    Moteur m;
    EXPECT_EQ(m.lireReleve().nomPiste, "");
    m.definirNomPiste("Lead Vox é");
    EXPECT_EQ(m.lireReleve().nomPiste, "Lead Vox é");
}

// Avant la première courbe : capture seulement, sortie identique à l'entrée bit pour bit.
TEST(Moteur, SansCourbeLeSonEstIntactEtCapture)
{
    Moteur m;
    auto g = bruitBlanc(1000, 1), d = bruitBlanc(1000, 2);
    const auto x = g, y = d;
    float* canaux[] = {g.data(), d.data()};
    m.traiter(canaux, 2, 1000, 2.0, true);
    EXPECT_TRUE(memesBits(g.data(), x.data(), g.size()));
    EXPECT_TRUE(memesBits(d.data(), y.data(), d.size()));
    const auto [cg, cd] = lireAnneaux(m);
    EXPECT_EQ(cg, x);
    EXPECT_EQ(cd, y);
}

TEST(Moteur, AppelsInvalidesIgnores)
{
    Moteur m;
    auto g = bruitBlanc(64, 1);
    const auto x = g;
    float* canaux[] = {g.data(), g.data()};
    float* nuls[] = {nullptr, g.data()};
    m.traiter(canaux, 2, 0, 1.0, false);
    m.traiter(canaux, 2, -5, 1.0, false);
    m.traiter(canaux, 0, 64, 1.0, false);
    m.traiter(nullptr, 2, 64, 1.0, false);
    m.traiter(nuls, 2, 64, 1.0, false);
    EXPECT_EQ(m.anneau().finDisponible(), 0u);
    EXPECT_TRUE(memesBits(g.data(), x.data(), g.size()));
}

// Mono, second canal nul ou confondu avec le premier : les deux anneaux reçoivent le même son,
// seuls les états du canal 0 servent, et la sortie est celle de la gauche d'un moteur stéréo.
TEST(Moteur, MonoUtiliseLEtatZeroEtRemplitLesDeuxAnneaux)
{
    const int n = 2000;
    for (int forme = 0; forme < 3; ++forme) {
        Moteur mono, stereo;
        for (Moteur* m : {&mono, &stereo})
            m->publication().publier(courbeVariee(), compensationPente(-2.0), 0.0f, nbCloches);
        auto x = bruitBlanc(n, 3);
        auto g = x, d = bruitBlanc(n, 4);
        float* canauxMono[] = {x.data(), forme == 1 ? nullptr : x.data()};
        float* canauxStereo[] = {g.data(), d.data()};
        const auto entree = x;
        mono.traiter(canauxMono, forme == 0 ? 1 : 2, n, 1.0, false);
        stereo.traiter(canauxStereo, 2, n, 1.0, false);

        EXPECT_TRUE(memesBits(x.data(), g.data(), x.size())) << forme;
        const auto [cg, cd] = lireAnneaux(mono);
        EXPECT_EQ(cg, entree) << forme;
        EXPECT_EQ(cd, entree) << forme;
        const BancCloches& banc = mono.coteAudio().cloches();
        for (int b = 0; b < nbCloches; ++b) {
            EXPECT_NE(banc.etat1(0, b), 0.0) << forme << " " << b;
            EXPECT_EQ(banc.etat1(1, b), 0.0) << forme << " " << b;
            EXPECT_EQ(banc.etat2(1, b), 0.0) << forme << " " << b;
        }
    }
}

// Quand le travailleur ne lit plus, l'anneau plein perd le surplus sans jamais retarder le son.
TEST(Moteur, AnneauPleinPerdLeSurplus)
{
    const size_t taille = AnneauCapture::taille;
    Moteur m;
    auto g = bruitBlanc(taille + 1000, 5), d = bruitBlanc(taille + 1000, 6);
    for (size_t debut = 0; debut < g.size(); debut += 4096) {
        const int n = static_cast<int>(std::min<size_t>(4096, g.size() - debut));
        float* canaux[] = {g.data() + debut, d.data() + debut};
        m.traiter(canaux, 2, n, 1.0, false);
    }
    AnneauCapture& a = m.anneau();
    ASSERT_EQ(a.finDisponible(), taille);
    EXPECT_EQ(a.gauche(0), g[0]);
    EXPECT_EQ(a.gauche(taille - 1), g[taille - 1]);
    EXPECT_EQ(a.droite(taille - 1), d[taille - 1]);

    // Le lecteur libère 100 places : les 100 premiers échantillons suivants y entrent.
    a.marquerLu(100);
    auto suite = bruitBlanc(300, 7);
    float* canaux[] = {suite.data(), suite.data()};
    m.traiter(canaux, 1, 300, 1.0, false);
    EXPECT_EQ(a.finDisponible(), taille + 100);
    EXPECT_EQ(a.gauche(taille), suite[0]);
    EXPECT_EQ(a.gauche(taille + 99), suite[99]);
}

TEST(Moteur, SansEcouteRienNEstCapture)
{
    Moteur m;
    m.ecoute.exchange(false);
    auto g = bruitBlanc(500, 1);
    float* canaux[] = {g.data()};
    m.traiter(canaux, 1, 500, 1.0, false);
    EXPECT_EQ(m.anneau().finDisponible(), 0u);
}

TEST(Moteur, ReinitialiserEffaceLesEtatsSeulement)
{
    Moteur m;
    m.publication().publier(courbeVariee(), compensationPente(-2.0), 0.0f, nbCloches);
    auto g = bruitBlanc(4096, 1), d = bruitBlanc(4096, 2);
    float* canaux[] = {g.data(), d.data()};
    m.traiter(canaux, 2, 4096, 1.0, false);
    const BancCloches& banc = m.coteAudio().cloches();
    std::array<float, nbCloches> gains{};
    for (int b = 0; b < nbCloches; ++b)
        gains[static_cast<size_t>(b)] = banc.gainDb(b);
    m.reinitialiser();
    for (int b = 0; b < nbCloches; ++b) {
        for (int canal = 0; canal < 2; ++canal) {
            EXPECT_EQ(banc.etat1(canal, b), 0.0);
            EXPECT_EQ(banc.etat2(canal, b), 0.0);
        }
        EXPECT_EQ(banc.gainDb(b), gains[static_cast<size_t>(b)]);
    }
    EXPECT_EQ(m.affichageQuantite(), 1.0f);
}

// Une nouvelle fréquence garde les gains appliqués : les cloches sont reconçues pour elle.
TEST(Moteur, PreparerGardeLesGainsAppliques)
{
    Moteur m;
    m.publication().publier(courbeVariee(), TableCompensation{}, 0.0f, nbCloches);
    auto g = bruitBlanc(1024, 1);
    float* canaux[] = {g.data()};
    m.traiter(canaux, 1, 1024, 1.0, false);
    m.preparer(96000);
    const BancCloches& banc = m.coteAudio().cloches();
    for (int b = 0; b < nbCloches; ++b) {
        EXPECT_EQ(banc.gainDb(b), courbeVariee()[static_cast<size_t>(b)]);
        const Cloche attendue = concevoirCloche(tangenteCloche(b, 96000), banc.gainDb(b));
        EXPECT_EQ(std::memcmp(&banc.cloche(b), &attendue, sizeof(Cloche)), 0) << b;
        EXPECT_EQ(banc.etat1(0, b), 0.0);
    }
}
