// Pas de clic quand l'Amount ou le bypass sautent : sur un sinus stable, la sortie rejoint celle
// d'un rendu fait dès le départ avec la valeur d'arrivée, et ne saute jamais d'un échantillon à
// l'autre plus que le sinus lui-même ne le permet.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "essai/appris.h"
#include "essai/frequence.h"
#include "processeur/etat.h"
#include "processeur/match_processor.h"
#include "processeur/parametres.h"

namespace talve {
namespace {

constexpr double frequence = essai::frequenceEssai;
constexpr int bloc = 256;
constexpr double hzSinus = 1000.0;
constexpr float amplitude = 0.5f;

// L'appris d'essai, dont la bosse dans la zone de la voix donne une courbe.
juce::MemoryBlock etatAppris() { return etat::ecrireEtat(juce::ValueTree(typeEtat), essai::apprisVoix()); }

class Automatisation : public testing::Test {
protected:
    struct Instance {
        MatchProcessor processeur;
        double phase = 0;

        Instance()
        {
            const auto etat = etatAppris();
            processeur.setStateInformation(etat.getData(), static_cast<int>(etat.getSize()));
            processeur.prepareToPlay(frequence, bloc);
        }

        void definir(const char* id, float valeurPropre)
        {
            auto* p = processeur.parametres.getParameter(id);
            p->setValueNotifyingHost(p->convertTo0to1(valeurPropre));
        }

        // Joue des blocs de sinus ; rend la sortie du canal gauche et l'entrée correspondante.
        std::vector<float> jouer(double secondes, bool parEntreeBypass, std::vector<float>* entree = nullptr)
        {
            std::vector<float> sortie;
            juce::AudioBuffer<float> tampon(2, bloc);
            juce::MidiBuffer midi;
            for (int b = 0; b < static_cast<int>(secondes * frequence / bloc); ++b) {
                for (int i = 0; i < bloc; ++i) {
                    const auto x = static_cast<float>(amplitude * std::sin(phase));
                    phase += 2.0 * juce::MathConstants<double>::pi * hzSinus / frequence;
                    tampon.setSample(0, i, x);
                    tampon.setSample(1, i, x);
                    if (entree != nullptr)
                        entree->push_back(x);
                }
                if (parEntreeBypass)
                    processeur.processBlockBypassed(tampon, midi);
                else
                    processeur.processBlock(tampon, midi);
                sortie.insert(sortie.end(), tampon.getReadPointer(0), tampon.getReadPointer(0) + bloc);
            }
            return sortie;
        }
    };

    // La courbe restaurée est posée par le travailleur après la préparation ; on l'attend, puis
    // on laisse passer son fondu de 0,12 s.
    static void attendreCourbe(Instance& instance)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (instance.processeur.moteur.publication().sequenceActuelle() == 0u) {
            ASSERT_LT(std::chrono::steady_clock::now(), fin);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        instance.jouer(0.5, false);
    }

    static float pas(const std::vector<float>& x, size_t debut, size_t fin)
    {
        float plusGrand = 0;
        for (size_t i = std::max<size_t>(debut, 1); i < fin; ++i)
            plusGrand = std::max(plusGrand, std::abs(x[i] - x[i - 1]));
        return plusGrand;
    }

    static float crete(const std::vector<float>& x, size_t debut, size_t fin)
    {
        float c = 0;
        for (size_t i = debut; i < fin; ++i)
            c = std::max(c, std::abs(x[i]));
        return c;
    }

    juce::ScopedJuceInitialiser_GUI juce;
};

// Le plus grand pas d'un sinus de crête c : c × 2 sin(π f / fs), avec 5 % de marge.
float pasPermis(float crete)
{
    return 1.05f * crete * 2.0f * static_cast<float>(std::sin(juce::MathConstants<double>::pi * hzSinus / frequence));
}

TEST_F(Automatisation, LAmountSauteSansClicEtRejointLeRenduDArrivee)
{
    struct Cas { float depart, arrivee; const char* nom; };
    const Cas cas[] = {{0.0f, 200.0f, "0 → 200 %"}, {200.0f, 0.0f, "200 → 0 %"}, {50.0f, 100.0f, "50 → 100 %"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Instance saut, reference;
        saut.definir("amount", c.depart);
        reference.definir("amount", c.arrivee);
        attendreCourbe(saut);
        attendreCourbe(reference);
        const auto avant = saut.jouer(0.2, false);
        saut.definir("amount", c.arrivee);
        const auto apres = saut.jouer(1.0, false);
        reference.jouer(0.2, false);
        const auto attendu = reference.jouer(1.0, false);

        // Après les deux étages de 25 ms (et l'accrochage à 1e-5), même son à l'arrondi près.
        const size_t regle = static_cast<size_t>(0.5 * frequence);
        float ecart = 0;
        for (size_t i = regle; i < apres.size(); ++i)
            ecart = std::max(ecart, std::abs(apres[i] - attendu[i]));
        EXPECT_LT(ecart, 1e-4f);

        const float creteAvant = crete(avant, 0, avant.size()), creteApres = crete(attendu, regle, attendu.size());
        EXPECT_GT(std::abs(creteAvant - creteApres), 0.01f * amplitude) << "le saut doit s'entendre";
        const float permis = pasPermis(std::max(creteAvant, creteApres));
        EXPECT_LE(pas(apres, 0, regle), permis);
    }
}

TEST_F(Automatisation, LeBypassGlisseEtRendLeSonDOrigineAuBitPres)
{
    for (const bool parEntreeBypass : {false, true}) {
        SCOPED_TRACE(parEntreeBypass ? "processBlockBypassed de l'hôte" : "paramètre bypass");
        Instance instance;
        instance.definir("amount", 200.0f);
        attendreCourbe(instance);
        const auto avant = instance.jouer(0.2, false);
        if (!parEntreeBypass)
            instance.definir("bypass", 1.0f);
        std::vector<float> entree;
        const auto apres = instance.jouer(0.5, parEntreeBypass, &entree);

        // 30 ms de glissement, puis les cloches sont à 0 dB (identité exacte) et le gain à 1.
        const size_t fini = static_cast<size_t>(0.05 * frequence);
        for (size_t i = fini; i < apres.size(); ++i)
            ASSERT_EQ(apres[i], entree[i]) << "échantillon " << i;
        EXPECT_LE(pas(apres, 0, fini), pasPermis(std::max(crete(avant, 0, avant.size()), amplitude)));
        EXPECT_GT(crete(apres, 0, 64), 0.0f);
    }
}

} // namespace
} // namespace talve
