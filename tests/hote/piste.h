#pragma once
// Une piste d'essai au spectre nettement inégal : un bruit rose penché, avec des bosses et des creux,
// que la correction doit redresser (un bruit rose pur est déjà sur la cible).
#include <juce_audio_basics/juce_audio_basics.h>

namespace talve::hote {

class PisteInegale {
public:
    PisteInegale(double frequence, juce::int64 graine) : aleatoire(graine)
    {
        bosse.setCoefficients(juce::IIRCoefficients::makePeakFilter(frequence, 250.0, 1.0, juce::Decibels::decibelsToGain(7.0f)));
        creux.setCoefficients(juce::IIRCoefficients::makePeakFilter(frequence, 2500.0, 1.2, juce::Decibels::decibelsToGain(-6.0f)));
        aigus.setCoefficients(juce::IIRCoefficients::makeHighShelf(frequence, 7000.0, 0.7, juce::Decibels::decibelsToGain(5.0f)));
    }

    // Remplit les canaux du tampon avec la suite de la piste (le même signal sur chaque canal).
    void remplir(juce::AudioBuffer<float>& tampon)
    {
        const int n = tampon.getNumSamples();
        auto* gauche = tampon.getWritePointer(0);
        for (int i = 0; i < n; ++i)
            gauche[i] = 0.1f * rose(2.0f * aleatoire.nextFloat() - 1.0f);
        bosse.processSamples(gauche, n);
        creux.processSamples(gauche, n);
        aigus.processSamples(gauche, n);
        for (int c = 1; c < tampon.getNumChannels(); ++c)
            tampon.copyFrom(c, 0, gauche, n);
    }

private:
    // Filtre rose de Paul Kellet (version économique), assez juste pour une piste d'essai.
    float rose(float blanc)
    {
        b0 = 0.99765f * b0 + blanc * 0.0990460f;
        b1 = 0.96300f * b1 + blanc * 0.2965164f;
        b2 = 0.57000f * b2 + blanc * 1.0526913f;
        return b0 + b1 + b2 + blanc * 0.1848f;
    }

    juce::Random aleatoire;
    juce::IIRFilter bosse, creux, aigus;
    float b0 = 0, b1 = 0, b2 = 0;
};

} // namespace talve::hote
