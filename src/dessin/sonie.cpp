#include "dessin/sonie.h"

#include <cmath>
#include <complex>

#include "dessin/ponderation_k.h"

namespace talve {

using namespace ponderation_k;

namespace {
constexpr double pi = 3.14159265358979323846;
}

double ponderationK(double frequence)
{
    using Complexe = std::complex<double>;
    const double w = 2.0 * pi * frequence;
    const double w2 = w * w;
    const double gainPlateau = std::pow(10.0, plateauDb / 20.0);
    const double o1 = omegaPlateau;
    const Complexe plateau =
        Complexe(o1 * o1 - gainPlateau * w2, w * std::pow(gainPlateau, exposantPlateau) * o1 / qualitePlateau) /
        Complexe(o1 * o1 - w2, w * o1 / qualitePlateau);
    const double o2 = omegaPasseHaut;
    const Complexe passeHaut = Complexe(-w2, 0.0) / Complexe(o2 * o2 - w2, w * o2 / qualitePasseHaut);
    return std::norm(plateau * passeHaut);
}

SonieK sonieK(const Bandes& spectre, double frequenceEchantillonnage)
{
    SonieK s;
    for (int j = 0; j < nbBandes; ++j) {
        const double f = frequenceBande(j);
        const double niveau = spectre[static_cast<size_t>(j)];
        if (niveau > seuilAbsent && f < partNyquistAnalyse * frequenceEchantillonnage) {
            const double p = ponderationK(f) * std::pow(10.0, niveau / 10.0);
            s.puissances[static_cast<size_t>(j)] = p;
            s.total += p;
        }
    }
    return s;
}

double variationSonie(const SonieK& reference, const ValeursBandes& variationsDb)
{
    if (!(reference.total > 0.0))
        return 0.0;
    double somme = 0.0;
    for (size_t j = 0; j < reference.puissances.size(); ++j)
        if (reference.puissances[j] > 0.0)
            somme += reference.puissances[j] * std::pow(10.0, variationsDb[j] / 10.0);
    return somme > 0.0 ? 10.0 * std::log10(somme / reference.total) : 0.0;
}

} // namespace talve
