#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <ostream>

#include "essai/moteur.h"
#include "moteur/egaliseur.h"
#include "moteur/reponse.h"

using namespace talve;
using namespace talve::essai;

namespace {

struct CasReponse {
    const char* nom;
    double fs;
    double quantite;
    int nbClochesUtiles;
};

// Les messages d'échec nomment le cas.
std::ostream& operator<<(std::ostream& o, const CasReponse& c) { return o << c.nom; }

class ReponseDuBanc : public ::testing::TestWithParam<CasReponse> {};

// Compares bytes rather than values: 0.0 and -0.0 differ here, and two NaNs with the same bits are
// equal, unlike with ==.
bool memesBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

} // namespace

// Sinusoïdes à l'entrée, niveaux à la sortie : la cascade réelle suit la somme analytique en dB.
TEST_P(ReponseDuBanc, MesureEgaleALaSommeDesCloches)
{
    const auto& cas = GetParam();
    const Courbe courbe = courbeVariee();
    const size_t etablissement = static_cast<size_t>(1.5 * cas.fs), mesure = static_cast<size_t>(cas.fs);
    for (double f : {20.0, 24.8, 51.0, 100.0, 315.0, 1000.0, 2500.0, 6300.0, 9000.0, 12000.0, 16000.0, 20000.0}) {
        if (f >= partNyquistCloches * cas.fs)
            continue;
        Egaliseur e;
        e.preparer(cas.fs);
        CourbePubliee p;
        p.publier(courbe, TableCompensation{}, 0.0f, cas.nbClochesUtiles);
        auto g = sinus(etablissement + mesure, cas.fs, f, amplitudeEssai);
        auto d = g;
        const auto x = g;
        traiterParBlocs(e, p, g, d, 512, cas.quantite);
        const double mesureDb =
            enDb(amplitudeSinus(g, etablissement, f, cas.fs) / amplitudeSinus(x, etablissement, f, cas.fs));
        const double attendu = reponseBanc(courbe, e.nbClochesActives(), cas.fs, f, cas.quantite);
        EXPECT_NEAR(mesureDb, attendu, 0.01) << f << " Hz";
        EXPECT_TRUE(memesBits(g, d)) << "les deux canaux reçoivent la même correction";
    }
}

// GoogleTest accepts only letters, digits and underscores in the names the lambda returns, so nom
// can hold no space or dot.
INSTANTIATE_TEST_SUITE_P(
    Frequences, ReponseDuBanc,
    ::testing::Values(CasReponse{"a48kPleinAmount", 48000, 1.0, nbCloches},
                      CasReponse{"a48kDoubleAmount", 48000, 2.0, nbCloches},
                      CasReponse{"a44k1MiAmount", 44100, 0.5, nbCloches},
                      CasReponse{"a22k05", 22050, 1.0, nbCloches},
                      CasReponse{"courbeDe20Cloches", 96000, 1.0, 20}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Banc, NombreDeClochesSelonLaFrequence)
{
    struct Cas { double fs; int cloches; };
    const Cas cas[] = {{8000, 22}, {11025, 23}, {16000, 25}, {22050, 26}, {24000, 27},
                       {32000, 28}, {44100, 29}, {48000, 29}, {192000, 29},
                       // Une fréquence absurde compte pour 48 kHz.
                       {1000, 29}, {0, 29}, {-44100, 29}, {std::numeric_limits<double>::quiet_NaN(), 29}};
    for (const auto& c : cas) {
        Egaliseur e;
        CourbePubliee p;
        p.publier(courbeVariee(), TableCompensation{}, 0.0f, 24);
        const double retenue = e.preparer(c.fs);
        EXPECT_EQ(e.nbClochesUtiles(), c.cloches) << c.fs;
        EXPECT_EQ(retenue, c.fs > 1000 ? c.fs : 48000.0) << c.fs;
        std::vector<float> g(64), d(64);
        traiterParBlocs(e, p, g, d, 64, 1.0);
        EXPECT_EQ(e.nbClochesActives(), std::min(c.cloches, 24)) << c.fs;
    }
}

// À 22050 Hz, les cloches 26 à 28 ne sont pas filtrées du tout ; la cloche 25 l'est.
TEST(Banc, SeulesLesClochesUtilesFiltrent)
{
    for (int cloche : {25, 26, 27, 28}) {
        Egaliseur e;
        e.preparer(22050);
        CourbePubliee p;
        Courbe courbe{};
        courbe[static_cast<size_t>(cloche)] = 6.0f;
        p.publier(courbe, TableCompensation{}, 0.0f, nbCloches);
        auto g = bruitBlanc(8192, 3);
        auto d = g;
        const auto x = g;
        traiterParBlocs(e, p, g, d, 256, 1.0);
        EXPECT_EQ(memesBits(g, x), cloche >= 26) << "cloche " << cloche;
    }
}

namespace {

struct CasInjection {
    const char* nom;
    int cloche;
    bool premierEtat;
    double valeur;
};

// Les messages d'échec nomment le cas.
std::ostream& operator<<(std::ostream& o, const CasInjection& c) { return o << c.nom; }

class EtatNonFini : public ::testing::TestWithParam<CasInjection> {};

} // namespace

// Un état non fini est remis à zéro en fin de bloc ; les cloches en amont et l'autre canal
// continuent comme si de rien n'était, et le bloc suivant est propre.
TEST_P(EtatNonFini, RemisAZeroEnFinDeBloc)
{
    const auto& cas = GetParam();
    CourbePubliee p;
    p.publier(courbeVariee(), TableCompensation{}, 0.0f, nbCloches);
    Egaliseur touche, temoin;
    auto g = bruitBlanc(4096, 5);
    auto d = bruitBlanc(4096, 6);
    auto g2 = g, d2 = d;
    traiterParBlocs(touche, p, g, d, 512, 1.0);
    traiterParBlocs(temoin, p, g2, d2, 512, 1.0);

    BancCloches& banc = touche.cloches();
    const double s1 = cas.premierEtat ? cas.valeur : banc.etat1(0, cas.cloche);
    const double s2 = cas.premierEtat ? banc.etat2(0, cas.cloche) : cas.valeur;
    banc.forcerEtats(0, cas.cloche, s1, s2);
    auto bg = bruitBlanc(32, 8), bd = bruitBlanc(32, 9);
    auto bg2 = bg, bd2 = bd;
    touche.traiter(bg.data(), bd.data(), 32, 1.0, false, p);
    temoin.traiter(bg2.data(), bd2.data(), 32, 1.0, false, p);

    const BancCloches& t = temoin.cloches();
    for (int b = 0; b < nbCloches; ++b) {
        if (b < cas.cloche) {
            EXPECT_EQ(banc.etat1(0, b), t.etat1(0, b)) << b;
            EXPECT_EQ(banc.etat2(0, b), t.etat2(0, b)) << b;
        } else {
            // La cloche touchée, et celles en aval qui ont reçu ses échantillons non finis.
            EXPECT_EQ(banc.etat1(0, b), 0.0) << b;
            EXPECT_EQ(banc.etat2(0, b), 0.0) << b;
        }
        EXPECT_EQ(banc.etat1(1, b), t.etat1(1, b)) << b;
        EXPECT_EQ(banc.etat2(1, b), t.etat2(1, b)) << b;
    }
    EXPECT_TRUE(memesBits(bd, bd2));

    auto suite = bruitBlanc(32, 10), suiteDroite = bruitBlanc(32, 11);
    touche.traiter(suite.data(), suiteDroite.data(), 32, 1.0, false, p);
    for (float v : suite)
        EXPECT_TRUE(std::isfinite(v));
}

INSTANTIATE_TEST_SUITE_P(
    Injections, EtatNonFini,
    ::testing::Values(CasInjection{"nanDerniereCloche", nbCloches - 1, true, std::numeric_limits<double>::quiet_NaN()},
                      CasInjection{"infiniDerniereCloche", nbCloches - 1, false, std::numeric_limits<double>::infinity()},
                      CasInjection{"nanClocheDuMilieu", 10, false, std::numeric_limits<double>::quiet_NaN()},
                      CasInjection{"moinsInfiniPremiereCloche", 0, true, -std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.nom); });
