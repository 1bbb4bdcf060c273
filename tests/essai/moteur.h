#pragma once
// Petits générateurs déterministes et mesures « à l'oreille » pour les tests du moteur.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "essai/generateurs.h"
#include "moteur/courbe.h"
#include "moteur/courbe_publiee.h"
#include "moteur/egaliseur.h"

namespace talve::essai {

constexpr double pi = 3.14159265358979323846;

// Les signaux du moteur sont à mi-échelle : ±0,5.
constexpr float amplitudeEssai = 0.5f;

inline Signal bruitBlanc(size_t n, std::uint32_t graine) { return bruitBlanc(n, graine, amplitudeEssai); }

// Amplitude de la sinusoïde de fréquence f dans x[debut..] par moindres carrés sur sinus et
// cosinus : exacte pour un régime établi, même sans nombre entier de périodes.
template <class Signal>
double amplitudeSinus(const Signal& x, size_t debut, double f, double fs)
{
    double ss = 0, sc = 0, cc = 0, ys = 0, yc = 0;
    for (size_t i = debut; i < x.size(); ++i) {
        const double phase = 2.0 * pi * f * static_cast<double>(i) / fs;
        const double s = std::sin(phase), c = std::cos(phase);
        ss += s * s;
        sc += s * c;
        cc += c * c;
        ys += x[i] * s;
        yc += x[i] * c;
    }
    const double det = ss * cc - sc * sc;
    const double a = (ys * cc - yc * sc) / det;
    const double b = (yc * ss - ys * sc) / det;
    return std::hypot(a, b);
}

inline double enDb(double rapport) { return 20.0 * std::log10(rapport); }

// Une courbe de test dans le plafond de la correction, différente à chaque cloche.
inline Courbe courbeVariee(double phase = 0.0)
{
    Courbe c{};
    for (int i = 0; i < nbCloches; ++i)
        c[static_cast<size_t>(i)] = static_cast<float>(-1.5 + 7.0 * std::sin(0.9 * i + phase));
    for (auto& v : c)
        v = std::fmin(static_cast<float>(correctionMax), std::fmax(static_cast<float>(correctionMin), v));
    return c;
}

// Compensation de test : 0 dB à l'entrée 0, puis une pente qui se lit bien.
inline TableCompensation compensationPente(double dbParUnite)
{
    TableCompensation t{};
    for (int j = 0; j < nbCompensation; ++j)
        t[static_cast<size_t>(j)] = static_cast<float>(dbParUnite * j / pasCompensationParUnite);
    return t;
}

// Fait passer un signal stéréo par blocs de l'hôte de taille bloc.
inline void traiterParBlocs(Egaliseur& e, const CourbePubliee& p, std::vector<float>& g, std::vector<float>& d, size_t bloc,
                     double quantite, bool contourne = false)
{
    for (size_t debut = 0; debut < g.size(); debut += bloc) {
        const int n = static_cast<int>(std::min(bloc, g.size() - debut));
        e.traiter(g.data() + debut, d.data() + debut, n, quantite, contourne, p);
    }
}

} // namespace talve::essai
