#pragma once
// Sonie intégrée (UIT-R BS.1770, portes absolue et relative) mesurée par libebur128.
#include <juce_audio_basics/juce_audio_basics.h>

namespace talve::cli {

// LUFS ; −infini pour une piste sans rien au-dessus de la porte absolue.
double sonieIntegree(const juce::AudioBuffer<float>& piste, double frequence);

} // namespace talve::cli
