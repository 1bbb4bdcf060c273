#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "essai/ecoute.h"

using namespace talve;
using namespace talve::essai;

namespace {
constexpr double dureeEcoute = 25.0; // plus que le budget : l'écoute finit d'elle-même
const double troisDbParOctave = 10.0 * std::log10(2.0) / 6.0; // par bande d'un sixième d'octave

struct CasFrequence {
    double frequence;
    int tailleTrame;
    int bandesRemplies;
};

void PrintTo(const CasFrequence& c, std::ostream* os) { *os << c.frequence << " Hz"; }

std::string libelle(const ::testing::TestParamInfo<CasFrequence>& info)
{
    return std::to_string(static_cast<int>(info.param.frequence)) + "Hz";
}

Bandes spectreEcoute(const Signal& s, double frequence)
{
    Ecoute e(frequence);
    EXPECT_TRUE(e.ecouter(s));
    return e.analyseur.spectreFiltre(e.analyseur.mesurer().seuil);
}

// Écart de chaque bande remplie à la droite de cette pente (dB par bande) passant par leur moyenne.
std::vector<double> ecartsALaDroite(const Bandes& b, double pente, int remplies)
{
    double moyenne = 0.0;
    for (int j = 0; j < remplies; ++j)
        moyenne += b[static_cast<size_t>(j)] - pente * j;
    moyenne /= remplies;
    std::vector<double> ecarts;
    for (int j = 0; j < remplies; ++j)
        ecarts.push_back(b[static_cast<size_t>(j)] - pente * j - moyenne);
    return ecarts;
}

// Les bandes 0 à 8 (20 à 50 Hz) sont plus étroites qu'une case de FFT et lisent la puissance interpolée
// entre deux cases, que la fenêtre de Hann a déjà étalée : le rose y est lu un peu haut (+0,22 dB à 20 Hz).
constexpr int bandesEtroites = 9;
constexpr double toleranceEtroites = 0.25; // dB
constexpr double toleranceLarges = 0.06;   // dB

void verifierDroite(const Bandes& b, double pente, int remplies)
{
    ASSERT_EQ(std::count_if(b.begin(), b.end(), [](float v) { return v >= seuilAbsent; }), remplies);
    for (int j = remplies; j < nbBandes; ++j)
        EXPECT_EQ(b[static_cast<size_t>(j)], niveauAbsent) << "bande " << j;
    const auto ecarts = ecartsALaDroite(b, pente, remplies);
    for (int j = 0; j < remplies; ++j)
        EXPECT_NEAR(ecarts[static_cast<size_t>(j)], 0.0, j < bandesEtroites ? toleranceEtroites : toleranceLarges)
            << "bande " << j << " (" << frequenceBande(j) << " Hz)";
}
} // namespace

class SpectreDuBruit : public ::testing::TestWithParam<CasFrequence> {};

TEST_P(SpectreDuBruit, LeBruitRoseSeLitPlat)
{
    const auto [frequence, trame, remplies] = GetParam();
    verifierDroite(spectreEcoute(auNiveau(bruitPeriodique(dureeEcoute, frequence, trame, 1.0), -20.0), frequence),
                   0.0, remplies);
}

TEST_P(SpectreDuBruit, LeBruitBlancMonteDeTroisDbParOctave)
{
    const auto [frequence, trame, remplies] = GetParam();
    verifierDroite(spectreEcoute(auNiveau(bruitPeriodique(dureeEcoute, frequence, trame, 0.0), -20.0), frequence),
                   troisDbParOctave, remplies);
}

// À 44,1 kHz le bord haut de la bande 60 (21698 Hz) n'est pas sous 0,49 × fs : elle reste vide.
INSTANTIATE_TEST_SUITE_P(Frequences, SpectreDuBruit,
                         ::testing::Values(CasFrequence{44100, 8192, 60}, CasFrequence{48000, 8192, 61},
                                           CasFrequence{96000, 16384, 61}),
                         libelle);

struct CasSinus {
    double frequence;
    double hz;
};

void PrintTo(const CasSinus& c, std::ostream* os) { *os << c.hz << " Hz à " << c.frequence << " Hz"; }

class SinusPleinPot : public ::testing::TestWithParam<CasSinus> {};

// Même échelle que le niveau-mètre : un sinus plein pot a une puissance de 0,5, soit −3,01 dB.
TEST_P(SinusPleinPot, PuissanceTotaleDeUnDemi)
{
    const auto [frequence, hz] = GetParam();
    constexpr double toleranceDb = 0.01;
    Ecoute e(frequence);
    e.ecouter(sinus(2.0, frequence, hz, 1.0));
    const Mesure m = e.analyseur.mesurer();
    EXPECT_NEAR(m.seuil + 20.0, 10.0 * std::log10(0.5), toleranceDb); // le seuil est 20 dB sous le niveau moyen

    const Bandes b = e.analyseur.spectreFiltre(m.seuil);
    double total = 0.0;
    for (float v : b)
        if (v >= seuilAbsent)
            total += std::pow(10.0, v / 10.0);
    EXPECT_NEAR(10.0 * std::log10(total), 10.0 * std::log10(0.5), toleranceDb);
}

INSTANTIATE_TEST_SUITE_P(Frequences, SinusPleinPot,
                         ::testing::Values(CasSinus{48000, 100}, CasSinus{48000, 1000}, CasSinus{48000, 12345},
                                           CasSinus{44100, 1000}, CasSinus{96000, 1000}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.hz)) + "Hz_a_" +
                                    std::to_string(static_cast<int>(info.param.frequence));
                         });
