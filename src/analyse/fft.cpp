#include "analyse/fft.h"

#include <cmath>
#include <utility>

namespace talve {

namespace {
// Produit sans le traitement des infinis de std::complex, qui appelle une fonction lente par produit.
inline std::complex<double> mulComplexe(std::complex<double> a, std::complex<double> b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}
} // namespace

void Fft::preparer(int n)
{
    const double deuxPi = 2.0 * std::acos(-1.0);
    rotations.resize(static_cast<size_t>(n / 2));
    for (int k = 0; k < n / 2; ++k)
        rotations[static_cast<size_t>(k)] = {std::cos(deuxPi * k / n), -std::sin(deuxPi * k / n)};

    int nbBits = 0;
    while ((1 << nbBits) < n)
        ++nbBits;
    inversionBits.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        int inverse = 0;
        for (int b = 0; b < nbBits; ++b)
            inverse |= ((i >> b) & 1) << (nbBits - 1 - b);
        inversionBits[static_cast<size_t>(i)] = inverse;
    }
}

void Fft::transformer(std::complex<double>* donnees) const
{
    const int n = taille();
    for (int i = 0; i < n; ++i) {
        const int j = inversionBits[static_cast<size_t>(i)];
        if (i < j)
            std::swap(donnees[i], donnees[j]);
    }
    // Chaque étage combine des demi-blocs de longueur moitie ; la rotation avance de n / longueur.
    for (int longueur = 2; longueur <= n; longueur *= 2) {
        const int moitie = longueur / 2;
        const int saut = n / longueur;
        for (int debut = 0; debut < n; debut += longueur) {
            for (int k = 0; k < moitie; ++k) {
                const std::complex<double> w = rotations[static_cast<size_t>(k * saut)];
                const std::complex<double> a = donnees[debut + k];
                const std::complex<double> b = mulComplexe(donnees[debut + k + moitie], w);
                donnees[debut + k] = a + b;
                donnees[debut + k + moitie] = a - b;
            }
        }
    }
}

} // namespace talve
