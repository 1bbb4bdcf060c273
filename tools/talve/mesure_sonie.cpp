#include "talve/mesure_sonie.h"

#include <ebur128.h>

#include <cmath>

namespace talve::cli {

namespace {
constexpr int trameMesure = 4096; // échantillons par canal entrelacés à la fois
}

struct MesureSonie::Compteur {
    ebur128_state* etat;
    ~Compteur()
    {
        if (etat != nullptr)
            ebur128_destroy(&etat);
    }
};

MesureSonie::MesureSonie(int nombreCanaux, double frequence)
    : compteur(new Compteur{ebur128_init(static_cast<unsigned>(nombreCanaux),
                                          static_cast<unsigned long>(std::lround(frequence)), EBUR128_MODE_I)}),
      canaux(nombreCanaux), entrelace(static_cast<size_t>(trameMesure * nombreCanaux))
{
}

MesureSonie::~MesureSonie() = default;

void MesureSonie::ajouter(const juce::AudioBuffer<float>& piste, int debut, int n)
{
    auto* etat = compteur->etat;
    if (etat == nullptr)
        return;
    for (int fait = 0; fait < n; fait += trameMesure) {
        const int m = std::min(trameMesure, n - fait);
        for (int c = 0; c < canaux; ++c) {
            const float* source = piste.getReadPointer(c, debut + fait);
            for (int i = 0; i < m; ++i)
                entrelace[static_cast<size_t>(i * canaux + c)] = source[i];
        }
        ebur128_add_frames_float(etat, entrelace.data(), static_cast<size_t>(m));
    }
}

double MesureSonie::integree() const
{
    double sonie = -HUGE_VAL;
    return compteur->etat != nullptr && ebur128_loudness_global(compteur->etat, &sonie) == EBUR128_SUCCESS ? sonie
                                                                                                           : -HUGE_VAL;
}

double sonieIntegree(const juce::AudioBuffer<float>& piste, double frequence)
{
    MesureSonie mesure(piste.getNumChannels(), frequence);
    mesure.ajouter(piste, 0, piste.getNumSamples());
    return mesure.integree();
}

} // namespace talve::cli
