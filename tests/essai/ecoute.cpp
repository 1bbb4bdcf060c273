#include "essai/ecoute.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "ecoute/fft.h"

namespace talve::essai {

namespace {
constexpr std::size_t blocEcriture = 1024;
} // namespace

Signal bruitPeriodique(double secondes, double frequence, int periode, double exposant)
{
    const double pi = std::acos(-1.0);
    std::vector<std::complex<double>> spectre(static_cast<std::size_t>(periode));
    for (int k = 1; k < periode / 2; ++k) {
        const double phase = pi * (k + static_cast<double>(k) * k) / 4.0;
        // Conjugué d'avance : la FFT directe d'un spectre conjugué donne le signal conjugué.
        spectre[static_cast<std::size_t>(k)] = std::polar(std::pow(k, -exposant / 2.0), -phase);
        spectre[static_cast<std::size_t>(periode - k)] = std::conj(spectre[static_cast<std::size_t>(k)]);
    }
    Fft fft;
    fft.preparer(periode);
    fft.transformer(spectre.data());
    Signal s(longueur(secondes, frequence));
    for (std::size_t n = 0; n < s.size(); ++n)
        s[n] = static_cast<float>(spectre[n % static_cast<std::size_t>(periode)].real());
    return s;
}

Ecoute::Ecoute(double frequence)
{
    analyseur.preparerAnalyse(frequence);
    analyseur.effacerEcoute(anneau);
}

bool Ecoute::ecouter(const Signal& gauche, const Signal& droite)
{
    for (std::size_t debut = 0; debut < gauche.size() && !finie; debut += blocEcriture) {
        const auto nombre = static_cast<int>(std::min(blocEcriture, gauche.size() - debut));
        anneau.ecrire(gauche.data() + debut, droite.data() + debut, nombre);
        for (;;) {
            const FinConsommation fin = analyseur.consommer(anneau);
            if (fin == FinConsommation::epuise)
                break;
            tics.push_back({anneau.debutNonLu(), analyseur.mesurer()});
            if (fin == FinConsommation::budgetAtteint) {
                finie = true;
                break;
            }
        }
    }
    return finie;
}

} // namespace talve::essai
