#pragma once
// Grille d'analyse : 61 bandes d'un sixième d'octave, centrées de 20 Hz à 20480 Hz,
// sur laquelle le bruit rose se lit comme une ligne plate.
#include <array>
#include <cmath>

namespace talve {

constexpr int nbBandes = 61;
using Bandes = std::array<float, nbBandes>;

// Niveau qui représente l'absence de puissance ; tout ce qui est sous seuilAbsent compte comme absent.
constexpr float niveauAbsent = -200.0f;
constexpr float seuilAbsent = -190.0f;

inline double frequenceBande(int j) { return 20.0 * std::exp2(j / 6.0); }

inline Bandes bandesUniformes(float valeur)
{
    Bandes b;
    b.fill(valeur);
    return b;
}

} // namespace talve
