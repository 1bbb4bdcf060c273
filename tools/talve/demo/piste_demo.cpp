// La piste de la démo : 30 s d'une « voix » synthétique au spectre volontairement inégal (grave qui
// bourdonne, médium nasal, présence qui pique), avec des respirations que l'écoute ne compte pas.
#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <iostream>

namespace {

constexpr double frequence = 48000.0;
constexpr double duree = 30.0;
constexpr int bits = 24;
// A fixed seed makes the noise, and so the whole track, the same on every run.
constexpr juce::int64 graine = 1977;
// Une phrase toutes les 2,5 s, dont 0,5 s de respiration.
constexpr double periodePhrase = 2.5, respiration = 0.5;
constexpr double fondamentaleBas = 150.0, fondamentaleHaut = 260.0;
// At the highest note, 260 Hz plus 1 % of vibrato, the 40th harmonic is near 10.5 kHz, well under
// the 21.6 kHz limit set by partNyquist. This count is therefore what ends the sum; the limit
// matters if the notes are raised.
constexpr int harmoniques = 40;
constexpr double partNyquist = 0.45; // pas d'harmonique repliée
constexpr double vibratoProfondeur = 0.01, vibratoHz = 5.5;
constexpr double niveauSouffle = 0.12, niveauVoix = 0.04;

constexpr double coupureGraves = 120.0;

// makePeakFilter wants a linear gain, hence the conversion: 8 dB is about 2.5, and a negative
// value gives a dip instead of a peak.
juce::IIRCoefficients cloche(double f, double q, float db)
{
    return juce::IIRCoefficients::makePeakFilter(frequence, f, q, juce::Decibels::decibelsToGain(db));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage : talve_piste_demo SORTIE.wav\n";
        return 2;
    }
    const int n = static_cast<int>(duree * frequence);
    juce::AudioBuffer<float> piste(2, n);
    juce::Random aleatoire(graine);
    juce::IIRFilter bourdon, nasal, presence, souffle;
    bourdon.setCoefficients(cloche(300.0, 1.2, 8.0f));
    nasal.setCoefficients(cloche(1100.0, 2.0, -7.0f));
    presence.setCoefficients(cloche(4500.0, 1.5, 7.0f));
    souffle.setCoefficients(juce::IIRCoefficients::makeHighPass(frequence, coupureGraves));
    double phase = 0.0;
    auto* g = piste.getWritePointer(0);
    for (int i = 0; i < n; ++i) {
        const double t = i / frequence;
        const double dansPhrase = std::fmod(t, periodePhrase);
        const int phrase = static_cast<int>(t / periodePhrase);
        // The 30 s hold 12 phrases: even ones use the low note, odd ones the high note.
        const double note = phrase % 2 == 0 ? fondamentaleBas : fondamentaleHaut;
        const double f0 = note * (1.0 + vibratoProfondeur * std::sin(2.0 * juce::MathConstants<double>::pi * vibratoHz * t));
        // The phase is accumulated in cycles, sample by sample. Computing it as f0 * t would make
        // it jump whenever the note changes and would distort the vibrato.
        phase += f0 / frequence;
        double voix = 0.0;
        for (int h = 1; h <= harmoniques && h * f0 < partNyquist * frequence; ++h)
            voix += std::sin(2.0 * juce::MathConstants<double>::pi * h * phase) / h;
        // A half sine over the first 2 s of each phrase, then silence for 0.5 s. It is 0 at the
        // start, 1 at 1 s and back to 0 at 2 s, so phrases begin and end without a click.
        const double enveloppe =
            dansPhrase < periodePhrase - respiration ? std::sin(juce::MathConstants<double>::pi * dansPhrase / (periodePhrase - respiration)) : 0.0;
        g[i] = static_cast<float>(enveloppe * (niveauVoix * voix + niveauSouffle * (2.0 * aleatoire.nextDouble() - 1.0)));
    }
    // The filters run in series on the first channel, each keeping its state over the whole track.
    // The copy to the second channel must come after them for both channels to be identical.
    for (auto* filtre : {&souffle, &bourdon, &nasal, &presence})
        filtre->processSamples(g, n);
    piste.copyFrom(1, 0, piste, 0, 0, n);

    const juce::File fichier = juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]);
    // FileOutputStream opens an existing file at its end, so without this deletion the new WAV
    // would be appended to the old one.
    fichier.deleteFile();
    auto flux = std::make_unique<juce::FileOutputStream>(fichier);
    juce::WavAudioFormat wav;
    // The writer takes the stream only if it is created. Until then flux keeps ownership and frees
    // the stream on failure.
    std::unique_ptr<juce::AudioFormatWriter> ecrivain(wav.createWriterFor(flux.get(), frequence, 2, bits, {}, 0));
    if (ecrivain != nullptr)
        flux.release(); // l'écrivain possède désormais le flux
    if (ecrivain == nullptr || !ecrivain->writeFromAudioSampleBuffer(piste, 0, n)) {
        std::cerr << "talve_piste_demo : impossible d'écrire " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
