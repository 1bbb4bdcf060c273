/*
 * Measures the integrated loudness of a buffer with libebur128: it creates a state, feeds it all
 * the samples at once, reads the global loudness and destroys the state, giving NAN if a call
 * fails.
 */
#include "arbitre_sonie.h"

#include <ebur128.h>

#include <cmath>
#include <vector>

namespace talve::cli {

double sonieEbur128(const juce::AudioBuffer<float>& piste, double frequence)
{
    const int canaux = piste.getNumChannels(), n = piste.getNumSamples();
    ebur128_state* etat =
        ebur128_init(static_cast<unsigned>(canaux), static_cast<unsigned long>(std::lround(frequence)), EBUR128_MODE_I);
    if (etat == nullptr)
        return NAN;
    // The library takes interleaved frames: in stereo, sample 3 of channel 1 goes to 3 * 2 + 1 =
    // 7.
    std::vector<float> entrelace(static_cast<size_t>(canaux) * static_cast<size_t>(n));
    for (int c = 0; c < canaux; ++c)
        for (int i = 0; i < n; ++i)
            entrelace[static_cast<size_t>(i) * static_cast<size_t>(canaux) + static_cast<size_t>(c)] =
                piste.getSample(c, i);
    double sonie = NAN;
    if (ebur128_add_frames_float(etat, entrelace.data(), static_cast<size_t>(n)) != EBUR128_SUCCESS ||
        ebur128_loudness_global(etat, &sonie) != EBUR128_SUCCESS)
        sonie = NAN;
    ebur128_destroy(&etat);
    return sonie;
}

} // namespace talve::cli
