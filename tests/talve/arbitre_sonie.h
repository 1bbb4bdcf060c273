#pragma once
// La sonie intégrée mesurée par libebur128 (Debian) : l'arbitre de celle que l'outil mesure lui-même.
#include <juce_audio_basics/juce_audio_basics.h>

namespace talve::cli {

double sonieEbur128(const juce::AudioBuffer<float>& piste, double frequence);

} // namespace talve::cli
