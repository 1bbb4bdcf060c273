// Dessin, ajustement des cloches et table de compensation à 48 kHz : ce que coûte une courbe au travailleur.
#include <benchmark/benchmark.h>

#include <cmath>

#include "coeur/appris.h"
#include "coeur/calcul_courbe.h"
#include "dessin/ajustement.h"
#include "dessin/compensation.h"
#include "dessin/dessin.h"
#include "essai/appris.h"
#include "essai/frequence.h"

namespace {

using namespace talve;

constexpr double frequence = essai::frequenceEssai;

// L'appris d'essai sur un spectre de mix penché et bosselé, sans aléa : chaque mesure refait exactement le
// même travail.
Appris apprisEssai()
{
    Appris a = essai::apprisVoix();
    for (int j = 0; j < nbBandes; ++j) {
        const double x = std::log2(frequenceBande(j) / 1000.0);
        a.spectre[static_cast<size_t>(j)] = static_cast<float>(-22.0 - 1.5 * x + 4.0 * std::sin(1.3 * j));
    }
    a.reconnue = mix;
    a.confiance = 0.45;
    return a;
}

void courbeComplete(benchmark::State& etat)
{
    const Appris modele = apprisEssai();
    for (auto _ : etat) {
        // A fresh copy each turn keeps anything calculerCourbe writes into its argument from
        // reaching the next turn; the copy itself is part of the measured time.
        Appris a = modele;
        benchmark::DoNotOptimize(calculerCourbe(a, frequence));
    }
}
BENCHMARK(courbeComplete)->Unit(benchmark::kMillisecond);

void dessin(benchmark::State& etat)
{
    const Appris a = apprisEssai();
    for (auto _ : etat)
        benchmark::DoNotOptimize(dessiner(a.spectre, a.bruit, a.aBruit, a.reconnue, a.confiance, -3.0, frequence));
}
BENCHMARK(dessin)->Unit(benchmark::kMicrosecond);

void ajustement(benchmark::State& etat)
{
    const Appris a = apprisEssai();
    // Drawn once before the loop, so the time reported is that of ajuster alone.
    const Dessin d = dessiner(a.spectre, a.bruit, a.aBruit, a.reconnue, a.confiance, -3.0, frequence);
    for (auto _ : etat)
        benchmark::DoNotOptimize(ajuster(d, a.spectre, frequence));
}
BENCHMARK(ajustement)->Unit(benchmark::kMillisecond);

void compensation(benchmark::State& etat)
{
    const Appris a = apprisEssai();
    const Reglage r =
        ajuster(dessiner(a.spectre, a.bruit, a.aBruit, a.reconnue, a.confiance, -3.0, frequence), a.spectre, frequence);
    for (auto _ : etat)
        benchmark::DoNotOptimize(tableCompensation(r.gains, r.nbClochesUtiles, frequence, a.spectre));
}
BENCHMARK(compensation)->Unit(benchmark::kMillisecond);

} // namespace
