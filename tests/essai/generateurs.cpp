#include "essai/generateurs.h"

#include <cmath>
#include <random>

namespace talve::essai {

std::size_t longueur(double secondes, double frequence)
{
    // 0.29 s at 100 Hz computes to 28.999…, which rounds to 29 samples where truncation would give
    // 28.
    return static_cast<std::size_t>(std::lround(secondes * frequence));
}

namespace {
// Uniforme dans [−1, 1[ à partir des sorties brutes de mt19937, identiques sur toutes les plateformes
// (les distributions de la bibliothèque standard ne le sont pas).
constexpr double demiPlage = 2147483648.0; // 2^31
// A raw output of 0 gives −1 and 2^31 gives 0; the highest, 2^32 − 1, stays just below 1 in
// double.
double uniforme(std::mt19937& g) { return static_cast<double>(g()) / demiPlage - 1.0; }

} // namespace

Signal bruitBlanc(std::size_t n, std::uint32_t graine, float amplitude)
{
    std::mt19937 g(graine);
    Signal s(n);
    for (auto& x : s)
        x = static_cast<float>(amplitude * uniforme(g));
    return s;
}

Signal bruitBlanc(double secondes, double frequence, std::uint32_t graine)
{
    return bruitBlanc(longueur(secondes, frequence), graine, 1.0f);
}

Signal bruitRose(double secondes, double frequence, std::uint32_t graine)
{
    std::mt19937 g(graine);
    // Six pôles étagés et un terme direct ; le septième retarde d'un échantillon.
    const double poles[6] = {0.99886, 0.99332, 0.96900, 0.86650, 0.55000, -0.7616};
    const double gains[6] = {0.0555179, 0.0750759, 0.1538520, 0.3104856, 0.5329522, -0.0168980};
    double etats[6] = {};
    double retard = 0.0;
    Signal s(longueur(secondes, frequence));
    for (auto& x : s) {
        const double blanc = uniforme(g);
        double rose = blanc * 0.5362 + retard;
        for (int i = 0; i < 6; ++i) {
            etats[i] = poles[i] * etats[i] + blanc * gains[i];
            rose += etats[i];
        }
        // Set after rose has read the old value, so this share of the white noise comes out one
        // sample later.
        retard = blanc * 0.115926;
        x = static_cast<float>(rose);
    }
    return s;
}

Signal sinus(std::size_t n, double frequence, double hz, double amplitude)
{
    const double deuxPi = 2.0 * std::acos(-1.0);
    Signal s(n);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude * std::sin(deuxPi * hz * static_cast<double>(i) / frequence));
    return s;
}

Signal sinus(double secondes, double frequence, double hz, double amplitude)
{
    return sinus(longueur(secondes, frequence), frequence, hz, amplitude);
}

Signal silence(double secondes, double frequence) { return Signal(longueur(secondes, frequence), 0.0f); }

Signal auNiveau(Signal s, double niveau)
{
    double somme = 0.0;
    for (float x : s)
        somme += static_cast<double>(x) * x;
    // The level is a power ratio, hence 10 and not 20. A full-scale sine has a mean power of 0.5;
    // for −20 dB the target is 0.01, so the gain is √0.02 ≈ 0.141. The signal must be neither
    // empty nor silent, as its mean power is the divisor.
    const double gain = std::sqrt(std::pow(10.0, niveau / 10.0) / (somme / static_cast<double>(s.size())));
    for (auto& x : s)
        x = static_cast<float>(x * gain);
    return s;
}

Signal suite(const std::vector<Signal>& morceaux)
{
    Signal s;
    for (const auto& m : morceaux)
        s.insert(s.end(), m.begin(), m.end());
    return s;
}

} // namespace talve::essai
