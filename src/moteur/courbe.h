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
// Le plafond de la correction à 100 % d'Amount (le double à 200 %), par bande et pour le décalage.
constexpr double correctionMax = 6.0; // dB
constexpr double correctionMin = -9.0;
using TableCompensation = std::array<float, nbCompensation>;

inline double frequenceCloche(int i) { return 1000.0 * std::exp2((i - 16) / 3.0); }

// La fréquence d'échantillonnage supposée tant que l'hôte n'en a pas donné.
constexpr double frequenceParDefaut = 48000.0;

// Au-delà de cette part de la fréquence d'échantillonnage, aucune cloche n'agit : une cloche trop
// près de Nyquist n'aurait plus sa forme.
constexpr double partNyquistCloches = 0.45;

// Nombre de cloches utilisables à cette fréquence d'échantillonnage : celles dont le centre
// reste sous partNyquistCloches × fs, comptées depuis la première et arrêtées au premier échec.
inline int clochesUtiles(double frequence)
{
    int n = 0;
    while (n < nbCloches && partNyquistCloches * frequence > frequenceCloche(n))
        ++n;
    return n;
}

} // namespace talve
