#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "essai/frequence.h"
#include "essai/moteur.h"
#include "moteur/egaliseur.h"

using namespace talve;
using namespace talve::essai;

namespace {

constexpr double fs = essai::frequenceEssai;
constexpr double secondesBloc = tailleBloc / fs;
// Les valeurs d'affichage sont des floats : c'est leur résolution près de 1.
constexpr double toleranceAffichage = 1e-6;

bool memesBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

double lisse(double v) { return v * v * (3.0 - 2.0 * v); }

// Un égaliseur qui a reçu une courbe, nourri de bruit bloc par bloc.
struct Essai {
    Egaliseur e;
    CourbePubliee p;
    std::uint64_t graine = 1;

    void publier(const Courbe& c, float fondu, const TableCompensation& t = compensationPente(-2.0))
    {
        p.publier(c, t, fondu, nbCloches);
    }

    // Rend vrai si la sortie est bit pour bit l'entrée.
    bool bloc(int n, double quantite, bool contourne = false)
    {
        auto g = bruitBlanc(static_cast<size_t>(n), graine++);
        auto d = bruitBlanc(static_cast<size_t>(n), graine++);
        const auto x = g, y = d;
        e.traiter(g.data(), d.data(), n, quantite, contourne, p);
        return memesBits(g, x) && memesBits(d, y);
    }

    void secondes(double s, double quantite, bool contourne = false)
    {
        for (long i = 0; i < std::lround(s / secondesBloc); ++i)
            bloc(tailleBloc, quantite, contourne);
    }

    double quantite() const { return e.affichageQuantite.load(); }
};

} // namespace

TEST(Egaliseur, AvantLaPremiereCourbeLeSonPasseTelQuel)
{
    for (double quantite : {0.0, 0.5, 2.0}) {
        for (bool contourne : {false, true}) {
            Essai essai;
            for (int n : {1, 32, 100, 512, 4096})
                EXPECT_TRUE(essai.bloc(n, quantite, contourne)) << quantite << " " << contourne << " " << n;
            EXPECT_FALSE(essai.e.courbeRecue());
        }
    }
}

TEST(Egaliseur, FonduDeLaPremiereCourbe)
{
    Essai essai;
    const Courbe courbe = courbeVariee();
    essai.publier(courbe, 3.0f);
    essai.secondes(1.5, 0.8);
    EXPECT_NEAR(essai.e.affichageFondu.load(), 0.5, toleranceAffichage);
    for (int b = 0; b < nbCloches; ++b)
        EXPECT_NEAR(essai.e.cloches().gainDb(b), courbe[static_cast<size_t>(b)] * 0.8 * 0.5, 1e-4) << b;
    essai.secondes(1.6, 0.8);
    EXPECT_EQ(essai.e.affichageFondu.load(), 1.0f);
    for (int b = 0; b < nbCloches; ++b)
        EXPECT_EQ(essai.e.cloches().gainDb(b), static_cast<float>(courbe[static_cast<size_t>(b)] * 0.8)) << b;
}

// Une courbe publiée pendant un fondu part du mélange entendu à cet instant, compensation comprise.
TEST(Egaliseur, UneCourbeEnPleinFonduPartDuMelangeAtteint)
{
    Essai essai;
    const Courbe premiere = courbeVariee(), seconde = courbeVariee(2.0);
    essai.publier(premiere, 3.0f, compensationPente(-3.0));
    essai.secondes(1.0, 1.0);
    const double m = lisse(1.0 / 3.0);
    const double compensationAtteinte = essai.e.affichageCompensationDb.load();
    EXPECT_NEAR(compensationAtteinte, -3.0 * m, 1e-4);

    essai.publier(seconde, 3.0f, compensationPente(1.0));
    essai.bloc(tailleBloc, 1.0);
    // Un bloc du nouveau fondu ne bouge presque rien : on est au mélange de la première.
    for (int b = 0; b < nbCloches; ++b)
        EXPECT_NEAR(essai.e.cloches().gainDb(b), premiere[static_cast<size_t>(b)] * m, 1e-3) << b;
    EXPECT_NEAR(essai.e.affichageCompensationDb.load(), compensationAtteinte, 1e-3);
    EXPECT_LT(essai.e.affichageFondu.load(), 1e-6);

    essai.secondes(3.0, 1.0);
    for (int b = 0; b < nbCloches; ++b)
        EXPECT_EQ(essai.e.cloches().gainDb(b), seconde[static_cast<size_t>(b)]) << b;
    EXPECT_NEAR(essai.e.affichageCompensationDb.load(), 1.0, 1e-6);
}

// Amount 0 : chaque cloche à 0 dB, gain exactement 1, la sortie est l'entrée au bit près.
TEST(Egaliseur, AmountNulRedevientLIdentite)
{
    Essai essai;
    essai.publier(courbeVariee(), 0.0f);
    essai.secondes(0.5, 1.0);
    EXPECT_FALSE(essai.bloc(tailleBloc, 1.0));
    essai.secondes(0.5, 0.0);
    EXPECT_EQ(essai.quantite(), 0.0f);
    for (int b = 0; b < nbCloches; ++b)
        EXPECT_EQ(essai.e.cloches().gainDb(b), 0.0f) << b;
    EXPECT_EQ(essai.e.affichageCompensationDb.load(), 0.0f);
    for (int n : {1, 32, 100, 4096})
        EXPECT_TRUE(essai.bloc(n, 0.0)) << n;
}

// 50 % → 100 % : deux lissages de 25 ms en série, sans saut, puis accroché exactement.
TEST(Egaliseur, AmountGlisseParDeuxEtages)
{
    Essai essai;
    const Courbe courbe = courbeVariee();
    essai.publier(courbe, 0.0f);
    essai.secondes(0.2, 0.5);
    ASSERT_EQ(essai.quantite(), 0.5f);

    const double c = std::exp(-secondesBloc / 0.025);
    double precedente = 0.5, sautMax = 0;
    int blocs = 0;
    while (essai.quantite() != 1.0f && blocs < 10000) {
        essai.bloc(tailleBloc, 1.0);
        ++blocs;
        // Réponse indicielle de deux pôles égaux en série.
        const double attendue = 1.0 - 0.5 * std::pow(c, blocs) * (1.0 + blocs * (1.0 - c));
        if (essai.quantite() != 1.0f) {
            EXPECT_NEAR(essai.quantite(), attendue, toleranceAffichage) << blocs;
        }
        sautMax = std::max(sautMax, std::abs(essai.quantite() - precedente));
        if (blocs == 1) {
            EXPECT_LT(essai.quantite() - 0.5, 0.001) << "le second étage démarre en douceur";
        }
        precedente = essai.quantite();
    }
    // La pente la plus forte de deux étages de 25 ms : 0,5 × (dt / τ) / e par bloc.
    EXPECT_LT(sautMax, 0.5 * secondesBloc / 0.025 / std::exp(1.0) * 1.01);
    // À moins de 1e-5 des deux étages, l'accroche se fait : écart résiduel ≈ 14 constantes de temps.
    EXPECT_GT(blocs * secondesBloc, 0.30);
    EXPECT_LT(blocs * secondesBloc, 0.40);
    for (int b = 0; b < nbCloches; ++b)
        EXPECT_EQ(essai.e.cloches().gainDb(b), courbe[static_cast<size_t>(b)]) << b;
}

// Un Amount non numérique compte pour 0 : la correction s'efface sans empoisonner le lissage.
TEST(Egaliseur, AmountNonNumeriqueCompteZero)
{
    Essai essai;
    essai.publier(courbeVariee(), 0.0f);
    essai.secondes(0.5, std::nan(""));
    EXPECT_EQ(essai.quantite(), 0.0f);
    EXPECT_TRUE(essai.bloc(512, std::nan("")));
    essai.secondes(0.5, 1.0);
    EXPECT_EQ(essai.quantite(), 1.0f);
}

// Contournement : 30 ms en douce vers le son d'origine à son propre niveau, puis retour.
TEST(Egaliseur, ContournementEnTrenteMillisecondes)
{
    Essai essai;
    essai.publier(courbeVariee(), 0.0f, compensationPente(-2.0));
    essai.secondes(0.5, 1.5);
    const double pas = secondesBloc / 0.03;
    for (int i = 1; i <= 46; ++i) {
        essai.bloc(tailleBloc, 1.5, true);
        EXPECT_NEAR(essai.quantite(), 1.5 * lisse(std::max(1.0 - i * pas, 0.0)), toleranceAffichage) << i;
    }
    EXPECT_EQ(essai.quantite(), 0.0f);
    EXPECT_EQ(essai.e.affichageCompensationDb.load(), 0.0f);
    essai.bloc(tailleBloc, 1.5, true); // fin de la rampe de gain de sortie
    for (int n : {32, 100, 1000})
        EXPECT_TRUE(essai.bloc(n, 1.5, true)) << n;

    for (int i = 1; i <= 46; ++i) {
        essai.bloc(tailleBloc, 1.5, false);
        EXPECT_NEAR(essai.quantite(), 1.5 * lisse(std::min(i * pas, 1.0)), toleranceAffichage) << i;
    }
    EXPECT_EQ(essai.quantite(), 1.5f);
    EXPECT_NEAR(essai.e.affichageCompensationDb.load(), -3.0, 1e-6);
}

// Déjà contourné à la première courbe : l'engagement part de 1 et l'Amount de sa valeur, sans rampe.
// Bypass posé avant la première courbe : ni elle ni la suivante ne s'entendent, au bit près, puis
// la correction revient en 30 ms quand le bypass est levé.
TEST(Egaliseur, ContourneDesLaPremiereCourbe)
{
    Essai essai;
    EXPECT_TRUE(essai.bloc(512, 0.7, true));
    essai.publier(courbeVariee(), 3.0f);
    for (int b = 0; b < 100; ++b)
        ASSERT_TRUE(essai.bloc(b % 2 == 0 ? tailleBloc : 100, 0.7, true)) << "bloc " << b;
    EXPECT_EQ(essai.quantite(), 0.0f);
    EXPECT_GT(essai.e.affichageFondu.load(), 0.0f) << "le fondu de la courbe avance pendant le bypass";
    Courbe autre = courbeVariee();
    autre[10] += 4.0f;
    essai.publier(autre, 0.8f);
    for (int b = 0; b < 100; ++b)
        ASSERT_TRUE(essai.bloc(512, 0.7, true)) << "nouvelle courbe, bloc " << b;

    essai.bloc(tailleBloc, 0.7, false);
    EXPECT_NEAR(essai.quantite(), 0.7 * lisse(secondesBloc / 0.03), toleranceAffichage);
    essai.secondes(0.5, 0.7, false);
    EXPECT_FALSE(essai.bloc(tailleBloc, 0.7, false));
}

// 100 échantillons font 32 + 32 + 32 + 4 : la même chose que ces quatre appels, au bit près.
TEST(Egaliseur, DecoupageEnBlocsDeTrenteDeux)
{
    auto traiter = [](const std::vector<int>& decoupage) {
        Egaliseur e;
        CourbePubliee p;
        p.publier(courbeVariee(), compensationPente(-2.0), 0.05f, nbCloches);
        std::vector<float> sortie;
        std::uint64_t graine = 40;
        for (int tour = 0; tour < 20; ++tour) {
            auto g = bruitBlanc(100, graine++), d = bruitBlanc(100, graine++);
            const double quantite = tour % 2 == 0 ? 0.4 : 1.8; // l'Amount bouge sans cesse
            int debut = 0;
            for (int n : decoupage) {
                e.traiter(g.data() + debut, d.data() + debut, n, quantite, false, p);
                debut += n;
            }
            sortie.insert(sortie.end(), g.begin(), g.end());
            sortie.insert(sortie.end(), d.begin(), d.end());
        }
        return sortie;
    };
    const auto entier = traiter({100});
    EXPECT_TRUE(memesBits(entier, traiter({32, 32, 32, 4})));
    EXPECT_FALSE(memesBits(entier, traiter({50, 50})));
}

namespace {

struct CasPublication {
    const char* nom;
    int nbClochesUtiles;
    float fondu;
    float gainCloche3;
    float compensation1;
    int clochesAttendues;
};

// Les messages d'échec nomment le cas.
std::ostream& operator<<(std::ostream& o, const CasPublication& c) { return o << c.nom; }

class PublicationHorsNormes : public ::testing::TestWithParam<CasPublication> {};

} // namespace

// Nombre de cloches borné, fondu négatif immédiat, valeurs non finies comptées pour 0.
TEST_P(PublicationHorsNormes, EstRameneeDansLesBornes)
{
    const auto& cas = GetParam();
    Courbe courbe = courbeVariee();
    courbe[3] = cas.gainCloche3;
    TableCompensation table = compensationPente(-2.0);
    table[1] = cas.compensation1;
    Egaliseur e;
    CourbePubliee p;
    p.publier(courbe, table, cas.fondu, cas.nbClochesUtiles);
    auto g = bruitBlanc(4096, 1), d = bruitBlanc(4096, 2);
    traiterParBlocs(e, p, g, d, 512, 1.0 / 64);
    EXPECT_EQ(e.nbClochesActives(), cas.clochesAttendues);
    EXPECT_EQ(e.affichageFondu.load(), 1.0f) << "fondu immédiat";
    for (float v : g)
        ASSERT_TRUE(std::isfinite(v));
    if (cas.clochesAttendues > 3 && !std::isfinite(cas.gainCloche3)) {
        EXPECT_EQ(e.cloches().gainDb(3), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PublicationHorsNormes,
    ::testing::Values(CasPublication{"tropDeCloches", 40, 0.0f, 2.0f, -1.0f, nbCloches},
                      CasPublication{"nombreNegatif", -3, -1.0f, 2.0f, -1.0f, 0},
                      CasPublication{"gainNonNumerique", nbCloches, 0.0f, NAN, -1.0f, nbCloches},
                      CasPublication{"gainInfini", 12, -5.0f, INFINITY, NAN, 12},
                      CasPublication{"fonduNonNumerique", nbCloches, NAN, 1.0f, INFINITY, nbCloches}),
    [](const auto& info) { return std::string(info.param.nom); });
