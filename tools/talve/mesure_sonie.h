#pragma once
// Sonie intégrée (UIT-R BS.1770, portes absolue et relative) mesurée par libebur128, au fil de la lecture :
// le rendu mesure l'entrée et la sortie dans le même passage que le traitement.
#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>
#include <vector>

namespace talve::cli {

class MesureSonie {
public:
    MesureSonie(int canaux, double frequence);
    ~MesureSonie();
    MesureSonie(const MesureSonie&) = delete;
    MesureSonie& operator=(const MesureSonie&) = delete;

    // Les échantillons debut..debut+n de chaque canal de la piste.
    void ajouter(const juce::AudioBuffer<float>& piste, int debut, int n);
    // LUFS ; −infini pour une piste sans rien au-dessus de la porte absolue.
    double integree() const;

private:
    struct Compteur; // l'état de libebur128
    std::unique_ptr<Compteur> compteur;
    int canaux;
    std::vector<float> entrelace;
};

// La sonie d'une piste entière.
double sonieIntegree(const juce::AudioBuffer<float>& piste, double frequence);

} // namespace talve::cli
