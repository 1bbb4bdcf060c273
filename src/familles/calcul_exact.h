#pragma once
// Logarithme et exponentielle en base 2 faits des quatre opérations et de frexp / ldexp, qui sont exactes :
// le même résultat au bit près sur toute machine, quelle que soit la bibliothèque mathématique, et le même
// que la seconde mise en œuvre, en Python, qui apprend le modèle (tout est compilé sans contraction en
// multiplication-addition fusionnée, -ffp-contract=off).
#include <cmath>

namespace talve {

// log2(x) pour x > 0 fini, à 1e-12 près.
inline double log2Exact(double x)
{
    int e = 0;
    double m = std::frexp(x, &e); // x = m · 2^e, m dans [0,5 ; 1)
    constexpr double racineDemi = 0.70710678118654752440;
    if (m < racineDemi) {
        m = m * 2.0;
        e = e - 1;
    }
    // ln(m) = 2·atanh(t) avec t = (m − 1) / (m + 1), |t| < 0,172 : la série converge vite.
    const double t = (m - 1.0) / (m + 1.0);
    const double t2 = t * t;
    const double serie =
        1.0 + t2 * (1.0 / 3.0 + t2 * (1.0 / 5.0 + t2 * (1.0 / 7.0 + t2 * (1.0 / 9.0 + t2 * (1.0 / 11.0 + t2 / 13.0)))));
    constexpr double deuxSurLn2 = 2.8853900817779268147; // 2 / ln 2
    return static_cast<double>(e) + t * serie * deuxSurLn2;
}

// 2^x, à 1e-12 près en relatif ; 0 sous −1000.
inline double exp2Exact(double x)
{
    if (x < -1000.0)
        return 0.0;
    const double entier = std::floor(x + 0.5);
    const double f = x - entier; // dans [−0,5 ; 0,5]
    constexpr double ln2 = 0.69314718055994530942;
    const double y = f * ln2;
    // e^y par sa série de Taylor, |y| < 0,35 : quatorze termes suffisent largement.
    double somme = 1.0, terme = 1.0;
    for (int k = 1; k <= 14; ++k) {
        terme = terme * y / k;
        somme = somme + terme;
    }
    return std::ldexp(somme, static_cast<int>(entier));
}

} // namespace talve
