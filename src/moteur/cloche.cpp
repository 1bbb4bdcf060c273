/*
 * Computes the tangent and amplitude that clocheDAmplitude turns into coefficients.
 */
#include "moteur/cloche.h"

#include <cmath>

namespace talve {

double tangenteCloche(int i, double frequenceEchantillonnage)
{
    return tangenteCentre(frequenceCloche(i), frequenceEchantillonnage);
}

// 40 dB gives 10, squared to 100 at the centre.
double amplitudeCloche(double gainDb) { return std::pow(10.0, gainDb / 40.0); }

} // namespace talve
