#include "moteur/cloche.h"

#include <cmath>

#include "moteur/constantes_cloche.h"

namespace talve {

double tangenteCloche(int i, double frequenceEchantillonnage)
{
    return tangenteCentre(frequenceCloche(i), frequenceEchantillonnage);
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
    const double k = 1.0 / (qualiteCloche * a);
    return clocheAmortie(g, k, k * (a * a - 1.0));
}

} // namespace talve
