#pragma once
// La sonie intégrée d'une piste JUCE, au fil de la lecture : le rendu mesure l'entrée et la sortie bloc
// par bloc pendant le traitement.
#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

#include "talve/sonie_integree.h"

namespace talve::cli {

class MesureSonie {
public:
    MesureSonie(int canaux, double frequence);

    // Les échantillons debut..debut+n de chaque canal de la piste.
    void ajouter(const juce::AudioBuffer<float>& piste, int debut, int n);
    // LUFS ; −infini pour une piste sans rien au-dessus de la porte absolue.
    double integree() const { return sonie.lufs(); }

private:
    SonieIntegree sonie;
    std::vector<const float*> canaux;
};

// La sonie d'une piste entière.
double sonieIntegree(const juce::AudioBuffer<float>& piste, double frequence);

} // namespace talve::cli
