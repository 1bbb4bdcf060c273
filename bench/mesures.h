#pragma once
// Ce que les mesures du moteur partagent : le banc mesuré (29 cloches d'une courbe fixe, une
// compensation), le signal, le temps de calcul du fil et les dénormaux coupés comme par l'hôte.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ctime>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

#include "essai/frequence.h"
#include "essai/generateurs.h"
#include "moteur/banc_cloches.h"
#include "moteur/courbe.h"

namespace talve::mesure {

constexpr double fs = essai::frequenceEssai;
constexpr double nsParSeconde = 1e9;
// Les rampes : deux Amount entre lesquels on alterne à chaque bloc, pour que le lissage ne s'établisse
// jamais et que chaque cloche reçoive de nouveaux coefficients à chaque bloc de 32.
constexpr double quantiteBasse = 0.6;
constexpr double quantiteHaute = 1.4;

// Gain de chaque cloche : de −5 à +3 dB, aucune à zéro.
inline Courbe courbe()
{
    Courbe c{};
    for (int i = 0; i < nbCloches; ++i)
        c[static_cast<size_t>(i)] = static_cast<float>(4.0 * std::sin(0.8 * i) - 1.0);
    return c;
}

inline TableCompensation compensation()
{
    TableCompensation t{};
    for (int j = 0; j < nbCompensation; ++j)
        t[static_cast<size_t>(j)] = -0.06f * static_cast<float>(j);
    return t;
}

// Les signaux des mesures sont à mi-échelle.
inline std::vector<float> bruit(size_t n, unsigned graine) { return essai::bruitBlanc(n, graine, 0.5f); }

// Secondes de calcul de ce fil : ni l'attente ni les autres fils ne comptent.
inline double tempsFil()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / nsParSeconde;
}

// Part d'un cœur qu'un traitement de ce coût prend en temps réel, en %.
inline double pourcentCoeur(double nsParTrame) { return nsParTrame * fs / nsParSeconde * 100.0; }

// L'hôte coupe les dénormaux avant d'appeler le plug-in : les mesures aussi.
inline void couperDenormaux()
{
#if defined(__SSE2__) || defined(_M_X64)
    _mm_setcsr(_mm_getcsr() | 0x8040); // FTZ et DAZ
#endif
}

struct CheminNomme {
    const char* nom;
    Ordre ordre;
};

// Tous les ordres du banc, la référence d'abord ; ceux que ce processeur n'offre pas sont à sauter.
constexpr CheminNomme chemins[] = {
    {"simple", Ordre::simple}, {"sse2", Ordre::sse2}, {"avx2", Ordre::avx2}, {"avx512", Ordre::avx512}};

// Sur une machine partagée, le minimum de plusieurs répétitions est la mesure la plus stable.
inline double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
constexpr int repetitions = 5;

} // namespace talve::mesure

// Une mesure de Google Benchmark répétée, avec le minimum de ses répétitions.
#define TALVE_MESURE(...)                                                                                    \
    BENCHMARK_CAPTURE(__VA_ARGS__)                                                                           \
        ->Repetitions(talve::mesure::repetitions)                                                            \
        ->ComputeStatistics("min", talve::mesure::minimum)
