#include "dessin/cible.h"

#include <algorithm>

namespace talve {

namespace {
constexpr double penteBlanc = 0.0;
constexpr double penteBrun = -6.0;
}

double penteCible(Cible cible, double pente)
{
    switch (cible) {
    case cibleBlanc: return penteBlanc;
    case cibleBrun: return penteBrun;
    case ciblePenteLibre: return std::clamp(pente, penteLibreMin, penteLibreMax);
    default: return penteRose;
    }
}

} // namespace talve
