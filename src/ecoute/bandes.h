#pragma once
// Grille d'analyse : 61 bandes d'un sixième d'octave, centrées de 20 Hz à 20480 Hz,
// sur laquelle le bruit rose se lit comme une ligne plate.
#include <array>
#include <cmath>

namespace talve {

constexpr int nbBandes = 61;
using Bandes = std::array<float, nbBandes>;

// Part de fs au-delà de laquelle l'analyse ne lit rien : une bande qui l'atteint reste vide, et la
// sonie n'en compte pas (ce qui est si près de Nyquist n'est plus entendu tel quel).
constexpr double partNyquistAnalyse = 0.49;

// Niveau qui représente l'absence de puissance ; tout ce qui est sous seuilAbsent compte comme absent.
constexpr float niveauAbsent = -200.0f;
constexpr float seuilAbsent = -190.0f;
// Un spectre relu (d'un projet, d'une cible personnelle) est borné à ce niveau : bien au-dessus de tout son réel.
constexpr float niveauEnregistreMax = 40.0f;

// Le centre de la bande j ; chaque bande s'étend d'un demi-pas (un douzième d'octave) de part et d'autre.
constexpr double frequencePremiereBande = 20.0; // Hz
constexpr int bandesParOctave = 6;
constexpr double demiPasBande = 0.5 / bandesParOctave; // octave
inline double frequenceBande(int j) { return frequencePremiereBande * std::exp2(j / double{bandesParOctave}); }

inline Bandes bandesUniformes(float valeur)
{
    Bandes b;
    b.fill(valeur);
    return b;
}

} // namespace talve
