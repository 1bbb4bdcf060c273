#include "talve/mesure_sonie.h"

#include <ebur128.h>

#include <cmath>
#include <memory>
#include <vector>

namespace talve::cli {

namespace {
constexpr int trameMesure = 4096; // échantillons par canal entrelacés à la fois
}

double sonieIntegree(const juce::AudioBuffer<float>& piste, double frequence)
{
    const int canaux = piste.getNumChannels();
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> etat(
        ebur128_init(static_cast<unsigned>(canaux), static_cast<unsigned long>(std::lround(frequence)), EBUR128_MODE_I),
        [](ebur128_state* e) { ebur128_destroy(&e); });
    if (etat == nullptr)
        return -HUGE_VAL;
    std::vector<float> entrelace(static_cast<size_t>(trameMesure * canaux));
    for (int debut = 0; debut < piste.getNumSamples(); debut += trameMesure) {
        const int n = std::min(trameMesure, piste.getNumSamples() - debut);
        for (int c = 0; c < canaux; ++c) {
            const float* source = piste.getReadPointer(c, debut);
            for (int i = 0; i < n; ++i)
                entrelace[static_cast<size_t>(i * canaux + c)] = source[i];
        }
        ebur128_add_frames_float(etat.get(), entrelace.data(), static_cast<size_t>(n));
    }
    double sonie = -HUGE_VAL;
    return ebur128_loudness_global(etat.get(), &sonie) == EBUR128_SUCCESS ? sonie : -HUGE_VAL;
}

} // namespace talve::cli
