#include "dessin/tendance.h"

#include "dessin/resolution.h"

namespace talve {

namespace {
constexpr std::size_t nbCoefficients = 3; // c0 + c1·x + c2·x²
}

ValeursBandes tendanceQuadratique(const ValeursBandes& x, const ValeursBandes& ecart, const ValeursBandes& poids,
                                  int bas, int haut)
{
    Matrice<nbCoefficients> normale{};
    std::array<double, nbCoefficients> secondMembre{};
    for (int j = bas; j <= haut; ++j) {
        const auto i = static_cast<size_t>(j);
        double puissances[2 * nbCoefficients - 1];
        puissances[0] = poids[i];
        for (std::size_t p = 1; p < 2 * nbCoefficients - 1; ++p)
            puissances[p] = puissances[p - 1] * x[i];
        for (std::size_t r = 0; r < nbCoefficients; ++r) {
            for (std::size_t c = 0; c < nbCoefficients; ++c)
                normale[r][c] += puissances[r + c];
            secondMembre[r] += puissances[r] * ecart[i];
        }
    }
    const auto coef = resoudre(normale, secondMembre, static_cast<int>(nbCoefficients));
    ValeursBandes q{};
    for (int j = bas; j <= haut; ++j) {
        const auto i = static_cast<size_t>(j);
        q[i] = coef[0] + coef[1] * x[i] + coef[2] * x[i] * x[i];
    }
    return q;
}

} // namespace talve
