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
    const ContreReactions<double> a = contreReactions(g, k, 1.0);
    return {a.a1, a.a2, a.a3, m1, k};
}

Cloche concevoirCloche(double g, double gainDb)
{
    const double a = std::pow(10.0, gainDb / 40.0);
    const double k = 1.0 / (qualiteCloche * a);
    return clocheAmortie(g, k, k * (a * a - 1.0));
}

} // namespace talve
