#pragma once
// Grille des cloches : 29 cloches au tiers d'octave, fc(i) = 1000 × 2^((i − 16) / 3) Hz.
#include <array>
#include <cmath>

namespace talve {

constexpr int nbCloches = 29;
// Table de compensation : Amount de 0 à 2 par pas de 1/32.
constexpr int nbCompensation = 65;
constexpr int pasCompensationParUnite = 32;

// Gain en dB de chaque cloche à 100 % d'Amount.
using Courbe = std::array<float, nbCloches>;
using TableCompensation = std::array<float, nbCompensation>;

inline double frequenceCloche(int i) { return 1000.0 * std::exp2((i - 16) / 3.0); }

// Nombre de cloches utilisables à cette fréquence d'échantillonnage : celles dont le centre
// reste sous 0,45 × fs, comptées depuis la première et arrêtées au premier échec.
inline int clochesUtiles(double frequence)
{
    int n = 0;
    while (n < nbCloches && 0.45 * frequence > frequenceCloche(n))
        ++n;
    return n;
}

} // namespace talve
