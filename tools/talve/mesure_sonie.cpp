/*
 * Passes JUCE buffers to SonieIntegree block by block; sonieIntegree is the case of a single block
 * covering the track.
 */
#include "talve/mesure_sonie.h"

namespace talve::cli {

MesureSonie::MesureSonie(int nombreCanaux, double frequence)
    : sonie(nombreCanaux, frequence), canaux(static_cast<size_t>(nombreCanaux))
{
}

void MesureSonie::ajouter(const juce::AudioBuffer<float>& piste, int debut, int n)
{
    // Pointers are taken again on each call because they depend on debut; piste needs at least
    // canaux.size() channels.
    for (size_t c = 0; c < canaux.size(); ++c)
        canaux[c] = piste.getReadPointer(static_cast<int>(c), debut);
    sonie.ajouter(canaux.data(), n);
}

double sonieIntegree(const juce::AudioBuffer<float>& piste, double frequence)
{
    MesureSonie mesure(piste.getNumChannels(), frequence);
    mesure.ajouter(piste, 0, piste.getNumSamples());
    return mesure.integree();
}

} // namespace talve::cli
