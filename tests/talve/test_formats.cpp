// Les formats que l'on s'échange : le rendu suit l'extension de sa sortie, quelle que soit sa casse, et un
// aller-retour WAV → AIFF → FLAC → WAV en bypass rend les échantillons 24 bits à l'identique. Un BWF garde son
// bloc de diffusion, un 5.1 la place de ses canaux, un .rf64 est un RF64.
#include "essai/frequence.h"
#include "outil.h"
#include "talve/fichier_audio.h"

namespace talve::cli {
namespace {

constexpr double frequence = essai::frequenceEssai;

std::string debut(const juce::File& f, int n)
{
    const auto o = octets(f);
    return std::string(static_cast<const char*>(o.getData()), std::min(static_cast<size_t>(n), o.getSize()));
}

class Formats : public testing::Test {
protected:
    void SetUp() override
    {
        ecrireWav(d / "Lead Vox.wav", pisteInegale(2, frequence, 3.0, 80), frequence, false);
        const auto l = lancer({"rendu", d.chemin("Lead Vox.wav"), d.chemin("appris.wav"), "--etat-sortie",
                               d.chemin("etat.bin"), "--quiet"});
        ASSERT_EQ(l.code, 0) << l.erreurs;
    }

    // En bypass depuis l'état appris : la sortie doit être l'entrée.
    Lancement bypass(const juce::File& entree, const char* sortie)
    {
        return lancer({"rendu", entree.getFullPathName().toStdString(), d.chemin(sortie), "--bypass", "--etat",
                       d.chemin("etat.bin"), "--quiet"});
    }

    Dossier d;
};

TEST_F(Formats, AllerRetourWavAiffFlacWavALIdentique)
{
    struct Etape { const char* sortie; const char* signature; size_t position; };
    const Etape etapes[] = {{"passe.aiff", "AIFF", 8}, {"passe.FLAC", "fLaC", 0}, {"retour.wav", "WAVE", 8}};
    auto entree = d / "Lead Vox.wav";
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.sortie);
        const auto l = bypass(entree, e.sortie);
        ASSERT_EQ(l.code, 0) << l.erreurs;
        EXPECT_EQ(debut(d / e.sortie, 12).substr(e.position, 4), e.signature);
        entree = d / e.sortie;
    }
    const auto avant = lireWav(d / "Lead Vox.wav"), apres = lireWav(d / "retour.wav");
    EXPECT_EQ(apres.bits, 24u);
    ASSERT_EQ(apres.echantillons.getNumSamples(), avant.echantillons.getNumSamples());
    EXPECT_EQ(donneesWav(octets(d / "retour.wav")), donneesWav(octets(d / "Lead Vox.wav")));
}

TEST_F(Formats, UnRf64EstUnRf64)
{
    ASSERT_EQ(bypass(d / "Lead Vox.wav", "long.rf64").code, 0);
    EXPECT_EQ(debut(d / "long.rf64", 4), "RF64");
    const auto lue = lirePiste(d / "long.rf64");
    const auto attendue = lireWav(d / "Lead Vox.wav");
    ASSERT_EQ(lue.echantillons.getNumSamples(), attendue.echantillons.getNumSamples());
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(std::memcmp(lue.echantillons.getReadPointer(c), attendue.echantillons.getReadPointer(c),
                              sizeof(float) * static_cast<size_t>(lue.echantillons.getNumSamples())),
                  0);
}

TEST_F(Formats, UnBwfEtUn51GardentCeQuIlsDisentDEux)
{
    // Un BWF 5.1 : son bloc de diffusion (heure de référence, origine) et la place de ses six canaux.
    const auto bwf = d / "Mix 5.1.wav";
    {
        auto flux = std::make_unique<juce::FileOutputStream>(bwf);
        juce::WavAudioFormat wav;
        const auto meta = juce::WavAudioFormat::createBWAVMetadata("mix", "Talve essai", "ref-1", juce::Time(),
                                                                   123456789, "");
        std::unique_ptr<juce::AudioFormatWriter> ecrivain(wav.createWriterFor(
            flux.get(), frequence, juce::AudioChannelSet::create5point1(), 24, meta, 0));
        ASSERT_NE(ecrivain, nullptr);
        flux.release();
        const auto piste = pisteInegale(6, frequence, 3.0, 81);
        ASSERT_TRUE(ecrivain->writeFromAudioSampleBuffer(piste, 0, piste.getNumSamples()));
    }
    const auto l = bypass(bwf, "rendu 5.1.wav");
    ASSERT_EQ(l.code, 0) << l.erreurs;
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> lecteur(formats.createReaderFor(d / "rendu 5.1.wav"));
    ASSERT_NE(lecteur, nullptr);
    EXPECT_EQ(lecteur->metadataValues[juce::WavAudioFormat::bwavTimeReference], "123456789");
    EXPECT_EQ(lecteur->metadataValues[juce::WavAudioFormat::bwavOriginator], "Talve essai");
    EXPECT_EQ(lecteur->getChannelLayout(), juce::AudioChannelSet::create5point1());
    EXPECT_EQ(donneesWav(octets(d / "rendu 5.1.wav")), donneesWav(octets(bwf))) << "bypass : les mêmes échantillons";
}

} // namespace
} // namespace talve::cli
