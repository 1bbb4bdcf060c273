#pragma once
// Ce qui définit une cloche, lu par le filtre comme par sa réponse analytique : l'oracle des
// tests et le dessin de l'éditeur décrivent ainsi le son qu'on entend, au bit près.
#include <algorithm>
#include <cmath>

namespace talve {

constexpr double qualiteCloche = 3.0;
// Au-delà, la tangente exploserait : le centre est ramené sous Nyquist.
constexpr double centreMaxRelatif = 0.49;

// Tangente de la déformation bilinéaire à la fréquence f.
inline double tangenteBilineaire(double f, double frequenceEchantillonnage)
{
    constexpr double pi = 3.14159265358979323846;
    return std::tan(pi * f / frequenceEchantillonnage);
}

// Celle du centre fc d'une cloche, borné sous Nyquist.
inline double tangenteCentre(double fc, double frequenceEchantillonnage)
{
    return tangenteBilineaire(std::min(fc, centreMaxRelatif * frequenceEchantillonnage), frequenceEchantillonnage);
}

} // namespace talve
