#pragma once
// Une piste d'essai au spectre nettement inégal : un bruit rose façonné de bosses et de creux, que la
// correction doit redresser (un bruit rose pur est déjà sur la cible). La forme par défaut est penchée,
// avec une bosse dans le grave, un creux dans le médium et des aigus relevés.
#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace talve::hote {

// Une cloche de gainDb dB à frequence, de largeur q ; ou, plateauAigu, un plateau des aigus qui y commence.
struct Bosse {
    double frequence, q;
    float gainDb;
    bool plateauAigu = false;
};

class PisteInegale {
public:
    PisteInegale(double frequence, juce::int64 graine)
        : PisteInegale(frequence, graine, {{250.0, 1.0, 7.0f}, {2500.0, 1.2, -6.0f}, {7000.0, 0.7, 5.0f, true}})
    {
    }

    PisteInegale(double frequence, juce::int64 graine, const std::vector<Bosse>& forme)
        : aleatoire(graine), filtres(forme.size())
    {
        for (size_t i = 0; i < forme.size(); ++i) {
            const auto& b = forme[i];
            const auto gain = juce::Decibels::decibelsToGain(b.gainDb);
            filtres[i].setCoefficients(b.plateauAigu ? juce::IIRCoefficients::makeHighShelf(frequence, b.frequence, b.q, gain)
                                                     : juce::IIRCoefficients::makePeakFilter(frequence, b.frequence, b.q, gain));
        }
    }

    // Remplit les canaux du tampon avec la suite de la piste (le même signal sur chaque canal).
    void remplir(juce::AudioBuffer<float>& tampon)
    {
        const int n = tampon.getNumSamples();
        auto* gauche = tampon.getWritePointer(0);
        for (int i = 0; i < n; ++i)
            gauche[i] = 0.1f * rose(2.0f * aleatoire.nextFloat() - 1.0f);
        for (auto& f : filtres)
            f.processSamples(gauche, n);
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
    std::vector<juce::IIRFilter> filtres;
    float b0 = 0, b1 = 0, b2 = 0;
};

} // namespace talve::hote
