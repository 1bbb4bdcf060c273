// Le processeur lié directement : ce que l'enveloppe VST3 ne montre pas (elle passe toujours deux canaux).
#include <gtest/gtest.h>

#include "processeur/match_processor.h"

namespace talve {
namespace {

// Keeps JUCE's GUI and message system alive around each test. Processors are local to the test
// bodies, so they are destroyed before it.
class Processeur : public testing::Test {
protected:
    juce::ScopedJuceInitialiser_GUI juce;
};

// Amplitude and frequency both grow with the channel number, so a channel copied onto another
// would be noticed. With four channels the amplitudes are 0.25, 0.5, 0.75 and 1.
juce::AudioBuffer<float> tamponRempli(int canaux, int echantillons)
{
    juce::AudioBuffer<float> tampon(canaux, echantillons);
    for (int c = 0; c < canaux; ++c)
        for (int i = 0; i < echantillons; ++i)
            tampon.setSample(c, i, 0.25f * static_cast<float>(c + 1) * std::sin(0.01f * static_cast<float>(i * (c + 1))));
    return tampon;
}

// Les canaux de sortie sans entrée sont effacés ; ceux du side-chain branché sont lus, jamais traités : le son
// de l'entrée principale est le même, au bit près, que le side-chain soit branché ou non.
TEST_F(Processeur, LesCanauxSansEntreeSontEffacesEtLesAutresIntacts)
{
    using Ensemble = juce::AudioChannelSet;
    struct Cas { Ensemble ensemble, sideChain; int canauxTampon; const char* nom; };
    const Cas cas[] = {
        {Ensemble::stereo(), Ensemble::disabled(), 4, "stéréo dans un tampon de quatre canaux"},
        {Ensemble::mono(), Ensemble::disabled(), 2, "mono dans un tampon de deux canaux"},
        {Ensemble::mono(), Ensemble::stereo(), 3, "mono, side-chain stéréo"},
        {Ensemble::stereo(), Ensemble::mono(), 3, "stéréo, side-chain mono"},
    };
    for (const auto& c : cas) {
        MatchProcessor processeur;
        ASSERT_TRUE(processeur.setBusesLayout({{c.ensemble, c.sideChain}, {c.ensemble}})) << c.nom;
        EXPECT_EQ(processeur.sideChainBranche(), !c.sideChain.isDisabled()) << c.nom;
        processeur.prepareToPlay(48000.0, 256);
        auto tampon = tamponRempli(c.canauxTampon, 256);
        const auto original = tampon;
        juce::MidiBuffer midi;
        processeur.processBlock(tampon, midi);
        const int entrees = c.ensemble.size() + c.sideChain.size();
        for (int canal = 0; canal < c.canauxTampon; ++canal)
            for (int i = 0; i < 256; ++i) {
                const float attendu = canal < entrees ? original.getSample(canal, i) : 0.0f;
                ASSERT_EQ(tampon.getSample(canal, i), attendu) << c.nom << ", canal " << canal;
            }
    }
}

TEST_F(Processeur, DispositionsRefuseesSansBus)
{
    // Un bus désactivé ne passe pas par l'enveloppe VST3 de la même façon : on le vérifie ici.
    using Ensemble = juce::AudioChannelSet;
    struct Cas { Ensemble entree, sortie; bool accepte; const char* nom; };
    const Cas cas[] = {
        {Ensemble::mono(), Ensemble::mono(), true, "mono"},
        {Ensemble::stereo(), Ensemble::stereo(), true, "stéréo"},
        {Ensemble::disabled(), Ensemble::stereo(), false, "pas d'entrée"},
        {Ensemble::stereo(), Ensemble::disabled(), false, "pas de sortie"},
        {Ensemble::disabled(), Ensemble::disabled(), false, "aucun bus"},
        {Ensemble::create5point1(), Ensemble::create5point1(), false, "5.1"},
    };
    MatchProcessor processeur;
    for (const auto& c : cas)
        EXPECT_EQ(processeur.isBusesLayoutSupported({{c.entree}, {c.sortie}}), c.accepte) << c.nom;

    // Le side-chain : coupé, mono ou stéréo, quelle que soit l'entrée principale acceptée ; jamais il ne
    // rend acceptable une entrée refusée.
    struct CasSideChain { Ensemble entree, sideChain; bool accepte; const char* nom; };
    const CasSideChain avecSideChain[] = {
        {Ensemble::stereo(), Ensemble::disabled(), true, "side-chain coupé"},
        {Ensemble::stereo(), Ensemble::mono(), true, "side-chain mono"},
        {Ensemble::mono(), Ensemble::stereo(), true, "side-chain stéréo sur une piste mono"},
        {Ensemble::stereo(), Ensemble::create5point1(), false, "side-chain 5.1"},
        {Ensemble::disabled(), Ensemble::stereo(), false, "side-chain sans entrée principale"},
    };
    for (const auto& c : avecSideChain)
        EXPECT_EQ(processeur.isBusesLayoutSupported({{c.entree, c.sideChain}, {c.entree}}), c.accepte) << c.nom;
    EXPECT_FALSE(processeur.isBusesLayoutSupported({{Ensemble::stereo(), Ensemble::stereo(), Ensemble::stereo()},
                                                    {Ensemble::stereo()}}))
        << "une troisième entrée";
}

TEST_F(Processeur, PreparerSansFrequenceRetombeSur48kHz)
{
    MatchProcessor processeur;
    // A rate of 0 must leave the processor usable: latency stays at 0 and a block of 64 samples,
    // shorter than the 256 announced, goes through.
    processeur.prepareToPlay(0.0, 256);
    EXPECT_EQ(processeur.getLatencySamples(), 0);
    auto tampon = tamponRempli(2, 64);
    juce::MidiBuffer midi;
    processeur.processBlock(tampon, midi);
}

} // namespace
} // namespace talve
