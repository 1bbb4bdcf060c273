#include "dessin/ecarts.h"

#include <cmath>

#include "dessin/valeurs.h"

namespace talve {

namespace {
constexpr int ecartCoeurMin = 2;
// Largeur (en bandes) de la gaussienne qui sépare la tendance large des bosses et des trous.
constexpr double largeurTendance = 4.5;
}

Ecarts ecarts(const Dessin& dessin, const Bandes& correction)
{
    const int bas = dessin.coeurBas, haut = dessin.coeurHaut;
    if (!dessin.valide || haut - bas < ecartCoeurMin)
        return {};
    const double n = haut - bas + 1;
    ValeursBandes e{};
    double moyenne = 0.0;
    for (int j = bas; j <= haut; ++j) {
        const auto i = static_cast<size_t>(j);
        e[i] = static_cast<double>(dessin.lisse[i]) + correction[i] - dessin.visee[i];
        moyenne += e[i];
    }
    moyenne /= n;
    Ecarts r;
    for (int j = bas; j <= haut; ++j) {
        const auto i = static_cast<size_t>(j);
        e[i] -= moyenne;
        r.ecart += e[i] * e[i];
    }
    for (int j = bas; j <= haut; ++j) {
        double somme = 0.0, poids = 0.0;
        for (int k = bas; k <= haut; ++k) {
            const double d = (j - k) / largeurTendance;
            const double g = std::exp(-0.5 * d * d);
            somme += e[static_cast<size_t>(k)] * g;
            poids += g;
        }
        const double bosse = e[static_cast<size_t>(j)] - somme / poids;
        r.bossesEtTrous += bosse * bosse;
    }
    r.ecart = std::sqrt(r.ecart / n);
    r.bossesEtTrous = std::sqrt(r.bossesEtTrous / n);
    return r;
}

} // namespace talve
