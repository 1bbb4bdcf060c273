#pragma once
#include <gtest/gtest.h>

#include "hote/hote_sans_tete.h"

namespace talve::hote {

// Charge le vrai paquet, en stéréo, préparé à 48 kHz.
class FixtureHote : public testing::Test {
protected:
    void SetUp() override
    {
        juce::String erreur;
        hote = HoteSansTete::charger(cheminPaquetParDefaut(), erreur);
        ASSERT_NE(hote, nullptr) << erreur;
        ASSERT_TRUE(hote->disposer(2, 2));
        hote->preparer(48000.0, 512);
    }

    void TearDown() override { hote.reset(); }

    std::unique_ptr<HoteSansTete> hote;
};

// Bruit blanc déterministe, canaux indépendants.
inline juce::AudioBuffer<float> bruit(int canaux, int echantillons, juce::int64 graine, float amplitude = 0.5f)
{
    juce::Random aleatoire(graine);
    juce::AudioBuffer<float> tampon(canaux, echantillons);
    for (int c = 0; c < canaux; ++c)
        for (int i = 0; i < echantillons; ++i)
            tampon.setSample(c, i, amplitude * (2.0f * aleatoire.nextFloat() - 1.0f));
    return tampon;
}

inline bool identiques(const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;
    for (int c = 0; c < a.getNumChannels(); ++c)
        if (std::memcmp(a.getReadPointer(c), b.getReadPointer(c), sizeof(float) * static_cast<size_t>(a.getNumSamples())) != 0)
            return false;
    return true;
}

} // namespace talve::hote
