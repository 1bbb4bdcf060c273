#include "moteur/vague.h"

#include <algorithm>

#include "moteur/cloche.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TALVE_PAIRES_SSE2 1
#endif

namespace talve {

namespace {

double charger(const double* p, double) { return *p; }
void ranger(double* p, double v) { *p = v; }
// Chaque bande rend un float : la suivante doit lire exactement ce float.
double arrondirFloat(double v) { return static_cast<double>(static_cast<float>(v)); }

#ifdef TALVE_PAIRES_SSE2
// Gauche et droite dans un même registre : deux récurrences indépendantes pour une instruction.
struct Paire {
    __m128d v;
};
Paire operator+(Paire a, Paire b) { return {_mm_add_pd(a.v, b.v)}; }
Paire operator-(Paire a, Paire b) { return {_mm_sub_pd(a.v, b.v)}; }
Paire operator*(Paire a, Paire b) { return {_mm_mul_pd(a.v, b.v)}; }
Paire charger(const double* p, Paire) { return {_mm_load_pd(p)}; }
void ranger(double* p, Paire v) { _mm_store_pd(p, v.v); }
Paire arrondirFloat(Paire v) { return {_mm_cvtps_pd(_mm_cvtpd_ps(v.v))}; }
#endif

template <class V>
struct Coefficients {
    V a1, a2, a3, m1;
};

template <class V>
Coefficients<V> chargerCoefficients(const CoefficientsDiffuses& c)
{
    return {charger(c.a1, V{}), charger(c.a2, V{}), charger(c.a3, V{}), charger(c.m1, V{})};
}

// À l'étape k, la bande b traite l'échantillon k − b : ses entrées ont été écrites par la bande
// b − 1 à l'étape précédente, et les récurrences d'une même étape sont indépendantes.
template <class V>
void vague(V* x, int n, int nbBandes, EtatsBande* etats1, EtatsBande* etats2, int canal,
           const SourceCoefficients* sources)
{
    for (int k = 0; k < n + nbBandes - 1; ++k) {
        const int premiere = std::max(0, k - (n - 1));
        const int derniere = std::min(nbBandes - 1, k);
        for (int b = premiere; b <= derniere; ++b) {
            const int t = k - b;
            const auto c = chargerCoefficients<V>(sources[b].debut[t * sources[b].pas]);
            double* p1 = etats1[b].canal + canal;
            double* p2 = etats2[b].canal + canal;
            V s1 = charger(p1, V{});
            V s2 = charger(p2, V{});
            x[t] = arrondirFloat(avancerCloche(x[t], s1, s2, c));
            ranger(p1, s1);
            ranger(p2, s2);
        }
    }
}

void vagueCanal(float* x, int n, int nbBandes, EtatsBande* etats1, EtatsBande* etats2, int canal,
                const SourceCoefficients* sources)
{
    double tampon[tailleBloc];
    std::copy(x, x + n, tampon);
    vague(tampon, n, nbBandes, etats1, etats2, canal, sources);
    std::copy(tampon, tampon + n, x);
}

} // namespace

void vagueMono(float* x, int n, int nbBandes, EtatsBande* etats1, EtatsBande* etats2,
               const SourceCoefficients* sources)
{
    vagueCanal(x, n, nbBandes, etats1, etats2, 0, sources);
}

void vagueStereo(float* gauche, float* droite, int n, int nbBandes, EtatsBande* etats1, EtatsBande* etats2,
                 const SourceCoefficients* sources)
{
#ifdef TALVE_PAIRES_SSE2
    Paire tampon[tailleBloc];
    for (int t = 0; t < n; ++t)
        tampon[t] = {_mm_set_pd(droite[t], gauche[t])};
    vague(tampon, n, nbBandes, etats1, etats2, 0, sources);
    for (int t = 0; t < n; ++t) {
        const __m128 f = _mm_cvtpd_ps(tampon[t].v);
        _mm_store_ss(gauche + t, f);
        _mm_store_ss(droite + t, _mm_shuffle_ps(f, f, 1));
    }
#else
    vagueCanal(gauche, n, nbBandes, etats1, etats2, 0, sources);
    vagueCanal(droite, n, nbBandes, etats1, etats2, 1, sources);
#endif
}

} // namespace talve
