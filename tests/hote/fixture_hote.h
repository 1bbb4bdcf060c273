#pragma once
#include <gtest/gtest.h>

#include "hote/hote_sans_tete.h"

namespace talve::hote {

// Charge le vrai paquet (le VST3 construit, sauf autre chemin), en stéréo, préparé à 48 kHz, rendu hors
// ligne comme un export : le plug-in y attend son travailleur, les tests ne dépendent ni de l'horloge ni
// de la charge de la machine.
inline std::unique_ptr<HoteSansTete> chargerHorsLigne(int blocMax = 512, const juce::String& paquet = cheminPaquetParDefaut())
{
    juce::String erreur;
    auto h = HoteSansTete::charger(paquet, erreur);
    EXPECT_NE(h, nullptr) << erreur;
    if (h == nullptr || !h->disposer(2, 2))
        return nullptr;
    h->rendreHorsLigne(true);
    h->preparer(48000.0, blocMax);
    return h;
}

class FixtureHote : public testing::Test {
protected:
    void SetUp() override
    {
        hote = chargerHorsLigne();
        ASSERT_NE(hote, nullptr);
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
