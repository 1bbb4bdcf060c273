// La sonie intégrée que l'outil mesure au fil du rendu, contre libebur128 sur les mêmes échantillons : les
// portes, le recouvrement des blocs, les poids des canaux et les fréquences extrêmes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "arbitre_sonie.h"
#include "essai/generateurs.h"
#include "talve/sonie_integree.h"

namespace talve::cli {
namespace {

using essai::Signal;

struct Cas {
    const char* nom;
    double frequence;
    // Un signal par canal.
    std::vector<Signal> (*canaux)(double frequence);
};

Signal avecNiveau(Signal s, double db) { return essai::auNiveau(std::move(s), db); }

const Cas cas[] = {
    {"rose stéréo 48 kHz", 48000.0,
     [](double fs) { return std::vector<Signal>{essai::bruitRose(7.3, fs, 1), essai::bruitRose(7.3, fs, 2)}; }},
    {"sinus 1 kHz mono 44,1 kHz", 44100.0, [](double fs) { return std::vector<Signal>{essai::sinus(5.0, fs, 1000.0, 0.5)}; }},
    {"basse 40 Hz stéréo 8 kHz", 8000.0,
     [](double fs) { return std::vector<Signal>{essai::sinus(6.0, fs, 40.0, 0.7), essai::sinus(6.0, fs, 41.0, 0.3)}; }},
    {"aigus 15 kHz 192 kHz", 192000.0,
     [](double fs) { return std::vector<Signal>{essai::sinus(3.0, fs, 15000.0, 0.2), essai::bruitBlanc(3.0, fs, 4)}; }},
    // La porte relative écarte le passage à −45 dB, la porte absolue le silence.
    {"fort, faible puis silence", 48000.0,
     [](double fs) {
         const Signal s = essai::suite({avecNiveau(essai::bruitRose(4.0, fs, 5), -18.0),
                                        avecNiveau(essai::bruitRose(6.0, fs, 6), -45.0), essai::silence(3.0, fs)});
         return std::vector<Signal>{s, s};
     }},
    // 5.1 : le LFE ne compte pas, les surround pèsent 1,41, un septième canal rien.
    {"5.1 et un canal de plus, 96 kHz", 96000.0,
     [](double fs) {
         std::vector<Signal> c;
         for (std::uint32_t k = 0; k < 7; ++k)
             c.push_back(avecNiveau(essai::bruitRose(4.0, fs, 10 + k), -30.0 + 3.0 * k));
         return c;
     }},
};

TEST(SonieIntegree, CommeLibebur128ParBlocsDeTaillesQuelconques)
{
    for (const auto& c : cas) {
        const auto canaux = c.canaux(c.frequence);
        const int n = static_cast<int>(canaux[0].size());
        juce::AudioBuffer<float> piste(static_cast<int>(canaux.size()), n);
        for (size_t k = 0; k < canaux.size(); ++k)
            piste.copyFrom(static_cast<int>(k), 0, canaux[k].data(), n);

        // Des morceaux de 1 à 5000 échantillons : les tranches de 100 ms se coupent n'importe où.
        SonieIntegree sonie(piste.getNumChannels(), c.frequence);
        std::mt19937 hasard(7);
        std::vector<const float*> pointeurs(canaux.size());
        for (int debut = 0; debut < n;) {
            const int m = std::min(n - debut, std::uniform_int_distribution<int>(1, 5000)(hasard));
            for (size_t k = 0; k < canaux.size(); ++k)
                pointeurs[k] = piste.getReadPointer(static_cast<int>(k), debut);
            sonie.ajouter(pointeurs.data(), m);
            debut += m;
        }
        EXPECT_NEAR(sonie.lufs(), sonieEbur128(piste, c.frequence), 0.001) << c.nom;
    }
}

TEST(SonieIntegree, RienSousLaPorteAbsolue)
{
    for (const double db : {-200.0, -80.0}) {
        const Signal s = db < -100.0 ? essai::silence(2.0, 48000.0) : avecNiveau(essai::bruitRose(2.0, 48000.0, 3), db);
        SonieIntegree sonie(1, 48000.0);
        const float* p = s.data();
        sonie.ajouter(&p, static_cast<int>(s.size()));
        EXPECT_EQ(sonie.lufs(), -HUGE_VAL) << db << " dB";
    }
    SonieIntegree troisCentsMs(1, 48000.0); // moins d'un bloc de 400 ms
    const Signal court = essai::sinus(0.3, 48000.0, 1000.0, 0.5);
    const float* p = court.data();
    troisCentsMs.ajouter(&p, static_cast<int>(court.size()));
    EXPECT_EQ(troisCentsMs.lufs(), -HUGE_VAL);
}

// Un échantillon absurde compte comme un zéro, comme pour l'écoute du plug-in : la mesure est celle du même
// signal où il vaudrait 0, au bit près, et celle du signal sain à 0,01 LU près.
TEST(SonieIntegree, UnEchantillonAbsurdeCompteCommeUnZero)
{
    const Signal sain = essai::suite({avecNiveau(essai::bruitRose(1.0, 48000.0, 7), -60.0),
                                      avecNiveau(essai::bruitRose(8.0, 48000.0, 8), -14.0)});
    const auto mesurer = [](const Signal& s) {
        SonieIntegree sonie(1, 48000.0);
        const float* p = s.data();
        sonie.ajouter(&p, static_cast<int>(s.size()));
        return sonie.lufs();
    };
    for (const float absurde : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(),
                                1e6f, 1000.5f}) {
        Signal abime = sain, zero = sain;
        for (const std::size_t i : {std::size_t{48000 + 10}, std::size_t{200000}, std::size_t{300001}}) {
            abime[i] = absurde;
            zero[i] = 0.0f;
        }
        EXPECT_EQ(mesurer(abime), mesurer(zero)) << absurde;
        EXPECT_NEAR(mesurer(abime), mesurer(sain), 0.01) << absurde;
    }
}

} // namespace
} // namespace talve::cli
