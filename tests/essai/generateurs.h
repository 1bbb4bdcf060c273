#pragma once
// Les signaux d'essai, déterministes (graines fixes, mêmes échantillons sur toutes les plateformes),
// partagés par les tests et les mesures de vitesse.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace talve::essai {

using Signal = std::vector<float>;

// Le nombre d'échantillons de tant de secondes à cette fréquence.
std::size_t longueur(double secondes, double frequence);

// Bruit blanc uniforme dans ±amplitude.
Signal bruitBlanc(std::size_t n, std::uint32_t graine, float amplitude);
Signal bruitBlanc(double secondes, double frequence, std::uint32_t graine);
// Bruit rose à ±0,05 dB près au-dessus de 10 Hz (filtre de Paul Kellet sur un bruit blanc).
Signal bruitRose(double secondes, double frequence, std::uint32_t graine);
Signal sinus(std::size_t n, double frequence, double hz, double amplitude);
Signal sinus(double secondes, double frequence, double hz, double amplitude);
Signal silence(double secondes, double frequence);
// Met le signal à cette puissance moyenne, en dB (un sinus plein pot est à −3 dB).
Signal auNiveau(Signal s, double niveau);
Signal suite(const std::vector<Signal>& morceaux);

} // namespace talve::essai
