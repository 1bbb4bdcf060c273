#include "moteur/cloche.h"

#include <algorithm>
#include <cmath>

namespace talve {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double qualite = 3.0;
// Au-delà, la tangente exploserait : le centre est ramené sous Nyquist.
constexpr double centreMaxRelatif = 0.49;
} // namespace

double tangenteCloche(int i, double frequenceEchantillonnage)
{
    const double centre = std::min(frequenceCloche(i), centreMaxRelatif * frequenceEchantillonnage);
    return std::tan(pi * centre / frequenceEchantillonnage);
}

Cloche clocheAmortie(double g, double k, double m1)
{
    Cloche c;
    c.a1 = 1.0 / (1.0 + g * (g + k));
    c.a2 = g * c.a1;
    c.a3 = g * c.a2;
    c.m1 = m1;
    c.k = k;
    return c;
}

Cloche concevoirCloche(double g, double gainDb)
{
    const double a = std::pow(10.0, gainDb / 40.0);
    const double k = 1.0 / (qualite * a);
    return clocheAmortie(g, k, k * (a * a - 1.0));
}

} // namespace talve
