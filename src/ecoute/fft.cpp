#include "ecoute/fft.h"

#include <cmath>
#include <utility>

namespace talve {

void Fft::preparer(int n)
{
    // Les rotations de chaque étage sont rangées à la suite (étage de demi-longueur m à l'indice m − 1),
    // pour que la boucle intérieure les lise dans l'ordre plutôt qu'avec un grand pas.
    const double deuxPi = 2.0 * std::acos(-1.0);
    rotations.resize(static_cast<size_t>(n > 1 ? n - 1 : 0));
    for (int moitie = 1; moitie < n; moitie *= 2)
        for (int k = 0; k < moitie; ++k) {
            const double angle = deuxPi * k / (2.0 * moitie);
            rotations[static_cast<size_t>(moitie - 1 + k)] = {std::cos(angle), -std::sin(angle)};
        }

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
    // Papillons écrits en parties réelles et imaginaires : le produit de std::complex traite les infinis
    // par un appel de fonction à chaque fois.
    for (int moitie = 1; moitie < n; moitie *= 2) {
        const std::complex<double>* w = rotations.data() + (moitie - 1);
        for (int debut = 0; debut < n; debut += 2 * moitie) {
            std::complex<double>* a = donnees + debut;
            std::complex<double>* b = a + moitie;
            for (int k = 0; k < moitie; ++k) {
                const double br = b[k].real() * w[k].real() - b[k].imag() * w[k].imag();
                const double bi = b[k].real() * w[k].imag() + b[k].imag() * w[k].real();
                const double ar = a[k].real(), ai = a[k].imag();
                a[k] = {ar + br, ai + bi};
                b[k] = {ar - br, ai - bi};
            }
        }
    }
}

} // namespace talve
