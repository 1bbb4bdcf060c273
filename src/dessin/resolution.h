#pragma once
// Résolution d'un petit système linéaire par élimination de Gauss à pivot partiel,
// sur des tableaux fixes : le travailleur n'alloue rien pour ajuster une courbe.
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace talve {

// Sous ce module un pivot compte comme nul : la colonne n'est pas éliminée et l'inconnue vaut 0.
constexpr double pivotNegligeable = 1e-12;

template <std::size_t N>
using Matrice = std::array<std::array<double, N>, N>;

// Résout a·x = b sur les n premières lignes et colonnes (n ≤ N).
template <std::size_t N>
std::array<double, N> resoudre(Matrice<N> a, std::array<double, N> b, int n)
{
    const auto taille = static_cast<std::size_t>(n);
    for (std::size_t c = 0; c < taille; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < taille; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c]))
                pivot = r;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        if (std::abs(a[c][c]) < pivotNegligeable)
            continue;
        for (std::size_t r = c + 1; r < taille; ++r) {
            const double facteur = a[r][c] / a[c][c];
            for (std::size_t k = c; k < taille; ++k)
                a[r][k] -= facteur * a[c][k];
            b[r] -= facteur * b[c];
        }
    }
    std::array<double, N> x{};
    for (std::size_t c = taille; c-- > 0;) {
        double reste = b[c];
        for (std::size_t k = c + 1; k < taille; ++k)
            reste -= a[c][k] * x[k];
        x[c] = std::abs(a[c][c]) > pivotNegligeable ? reste / a[c][c] : 0.0;
    }
    return x;
}

} // namespace talve
