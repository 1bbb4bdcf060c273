#include "moteur/reponse.h"

#include <algorithm>
#include <cmath>

namespace talve {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double qualite = 3.0;
}

double reponseCloche(double fc, double gainDb, double fs, double f)
{
    if (gainDb == 0.0)
        return 0.0;
    const double a = std::pow(10.0, gainDb / 40.0);
    const double g0 = std::tan(pi * std::min(fc, 0.49 * fs) / fs);
    const double w = std::tan(pi * std::min(f, 0.4999 * fs) / fs) / g0;
    const double reel = 1.0 - w * w;
    return 20.0 * std::log10(std::hypot(reel, w * a / qualite) / std::hypot(reel, w / (qualite * a)));
}

double reponseBanc(const Courbe& gains, int nombre, double fs, double f, double facteur)
{
    double somme = 0.0;
    for (int k = 0; k < std::min(nombre, nbCloches); ++k)
        somme += reponseCloche(frequenceCloche(k), gains[static_cast<size_t>(k)] * facteur, fs, f);
    return somme;
}

} // namespace talve
