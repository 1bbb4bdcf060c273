#pragma once
// Les signaux d'essai, déterministes (graines fixes, mêmes échantillons sur toutes les plateformes),
// partagés par les tests et les mesures de vitesse.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace talve::essai {

using Signal = std::vector<float>;

// Bruit blanc uniforme dans ±amplitude.
Signal bruitBlanc(std::size_t n, std::uint32_t graine, float amplitude);
Signal bruitBlanc(double secondes, double frequence, std::uint32_t graine);
// Bruit rose à ±0,05 dB près au-dessus de 10 Hz (filtre de Paul Kellet sur un bruit blanc).
Signal bruitRose(double secondes, double frequence, std::uint32_t graine);
// Bruit périodique de période « periode » échantillons, de densité de puissance en 1/f^exposant (0 : blanc,
// 1 : rose), fait de sinus aux fréquences exactes des cases d'une FFT de cette taille. Leurs phases
// φ_k = π(k + k²)/4 annulent, sur deux trames décalées d'une demi-période, les termes croisés que la fenêtre
// de Hann mêle entre cases voisines : la moyenne de l'analyseur est exacte, sans incertitude statistique.
Signal bruitPeriodique(double secondes, double frequence, int periode, double exposant);
Signal sinus(std::size_t n, double frequence, double hz, double amplitude);
Signal sinus(double secondes, double frequence, double hz, double amplitude);
Signal silence(double secondes, double frequence);
// Met le signal à cette puissance moyenne, en dB (un sinus plein pot est à −3 dB).
Signal auNiveau(Signal s, double niveau);
Signal suite(const std::vector<Signal>& morceaux);

} // namespace talve::essai
