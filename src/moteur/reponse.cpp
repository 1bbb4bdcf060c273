/*
 * Evaluates each bell's magnitude from a formula instead of running a filter, then adds the bells
 * in decibels, since the gains of cascaded filters multiply.
 */
#include "moteur/reponse.h"

#include <algorithm>
#include <cmath>

#include "moteur/constantes_cloche.h"

namespace talve {

namespace {
// Juste sous Nyquist : la tangente y reste finie.
constexpr double frequenceMaxRelative = 0.4999;
} // namespace

double reponseCloche(double fc, double gainDb, double fs, double f)
{
    if (gainDb == 0.0)
        return 0.0;
    // Square root of the linear gain. At the centre w is 1 and reel is 0, leaving a ratio of a²:
    // for +6 dB, a is about 1.413 and the result is 6 dB.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double g0 = tangenteCentre(fc, fs);
    const double w = tangenteBilineaire(std::min(f, frequenceMaxRelative * fs), fs) / g0;
    const double reel = 1.0 - w * w;
    return 20.0 * std::log10(std::hypot(reel, w * a / qualiteCloche) / std::hypot(reel, w / (qualiteCloche * a)));
}

double reponseBanc(const Courbe& gains, int nombre, double fs, double f, double facteur)
{
    double somme = 0.0;
    for (int k = 0; k < std::min(nombre, nbCloches); ++k)
        somme += reponseCloche(frequenceCloche(k), gains[static_cast<size_t>(k)] * facteur, fs, f);
    return somme;
}

} // namespace talve
