#pragma once
// FFT complexe radix 2 en place, à décimation temporelle : X_k = Σ x_n e^(−2πikn/N).
// Les tables sont calculées une fois par taille ; transformer n'alloue rien.
#include <complex>
#include <vector>

namespace talve {

class Fft {
public:
    // Alloue les tables pour une taille n puissance de deux (au moins 2).
    void preparer(int n);
    int taille() const { return static_cast<int>(inversionBits.size()); }

    // donnees : taille() valeurs, remplacées par leur transformée.
    void transformer(std::complex<double>* donnees) const;

private:
    std::vector<std::complex<double>> rotations; // e^(−iπk/m) pour chaque demi-longueur d'étage m, k < m
    std::vector<int> inversionBits;
};

} // namespace talve
