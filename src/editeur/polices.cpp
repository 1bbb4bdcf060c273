/*
 * Builds each font on request from JUCE's default typeface names; titles are the bold face with
 * wider letter spacing.
 */
#include "editeur/polices.h"

namespace talve {

namespace {
// The spacing scales with the height: at height 10, each letter gains 1.4 units.
constexpr float espacementTitre = 0.14f;
}

juce::Font policeSimple(float hauteur)
{
    return juce::Font(juce::Font::getDefaultSansSerifFontName(), hauteur, juce::Font::plain);
}

juce::Font policeGrasse(float hauteur)
{
    return juce::Font(juce::Font::getDefaultSansSerifFontName(), hauteur, juce::Font::bold);
}

juce::Font policeTitre(float hauteur) { return policeGrasse(hauteur).withExtraKerningFactor(espacementTitre); }

juce::Font policeChiffres(float hauteur)
{
    return juce::Font(juce::Font::getDefaultMonospacedFontName(), hauteur, juce::Font::bold);
}

} // namespace talve
