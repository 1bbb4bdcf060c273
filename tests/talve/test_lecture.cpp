// Un long fichier se lit par libsndfile en parts parallèles : il doit rendre les mêmes échantillons que le
// lecteur ordinaire de JUCE, à chaque frontière de part, dans chaque format ; tronqué, il se lit jusqu'où
// il va, sans fin inventée.
#include <functional>

#include "outil.h"
#include "talve/fichier_audio.h"

namespace talve::cli {
namespace {

constexpr double frequence = 8000.0;
// Au-delà de deux parts d'un million d'échantillons (le seuil de la lecture en parallèle), longueur impaire.
constexpr int longueur = (1 << 21) + 12345;

juce::AudioBuffer<float> bruit(int canaux)
{
    juce::AudioBuffer<float> b(canaux, longueur);
    juce::Random hasard(17);
    for (int c = 0; c < canaux; ++c)
        for (int i = 0; i < longueur; ++i)
            b.setSample(c, i, hasard.nextFloat() * 1.8f - 0.9f);
    return b;
}

void ecrire(juce::AudioFormat& format, const juce::File& f, int canaux, int bits)
{
    auto flux = std::make_unique<juce::FileOutputStream>(f);
    std::unique_ptr<juce::AudioFormatWriter> ecrivain(
        format.createWriterFor(flux.get(), frequence, static_cast<unsigned>(canaux), bits, {}, 0));
    ASSERT_NE(ecrivain, nullptr);
    flux.release();
    const auto b = bruit(canaux);
    ASSERT_TRUE(ecrivain->writeFromAudioSampleBuffer(b, 0, b.getNumSamples()));
}

struct CasLecture {
    const char* nom;
    const char* fichier;
    std::function<void(const juce::File&)> faire;
    bool tronque = false;
};

const CasLecture casLecture[] = {
    {"wav_pcm_24_stereo", "piste.wav", [](const juce::File& f) { juce::WavAudioFormat w; ecrire(w, f, 2, 24); }},
    {"wav_flottant_3_canaux", "piste.wav", [](const juce::File& f) { juce::WavAudioFormat w; ecrire(w, f, 3, 32); }},
    {"aiff_16_mono", "piste.aiff", [](const juce::File& f) { juce::AiffAudioFormat a; ecrire(a, f, 1, 16); }},
    {"wav_8_bits_mono", "piste.wav", [](const juce::File& f) { juce::WavAudioFormat w; ecrire(w, f, 1, 8); }},
    // L'en-tête annonce plus que le fichier ne tient : il se lit jusqu'à sa dernière trame entière.
    {"wav_tronque", "piste.wav",
     [](const juce::File& f) {
         juce::WavAudioFormat w;
         ecrire(w, f, 2, 24);
         juce::MemoryBlock octets;
         f.loadFileAsData(octets);
         f.replaceWithData(octets.getData(), octets.getSize() * 3 / 4);
     },
     true},
};

class Lecture : public testing::TestWithParam<CasLecture> {};

TEST_P(Lecture, LesMemesEchantillonsQueLeLecteurOrdinaire)
{
    Dossier d;
    const auto f = d / GetParam().fichier;
    GetParam().faire(f);
    const auto attendu = lireWav(f);
    const auto lue = lirePiste(f);
    ASSERT_EQ(lue.echantillons.getNumChannels(), attendu.echantillons.getNumChannels());
    const int trames = GetParam().tronque ? static_cast<int>(donneesWav(octets(f)).getSize() / (3 * 2))
                                          : attendu.echantillons.getNumSamples();
    ASSERT_EQ(lue.echantillons.getNumSamples(), trames);
    for (int c = 0; c < lue.echantillons.getNumChannels(); ++c)
        for (int i = 0; i < lue.echantillons.getNumSamples(); ++i)
            ASSERT_EQ(lue.echantillons.getSample(c, i), attendu.echantillons.getSample(c, i)) << c << ", " << i;
}

INSTANTIATE_TEST_SUITE_P(Cas, Lecture, testing::ValuesIn(casLecture),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace talve::cli
