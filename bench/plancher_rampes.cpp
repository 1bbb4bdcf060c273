// Pourquoi les rampes coûtent ce qu'elles coûtent en AVX-512 : par pas de la vague, la vague seule,
// ses coefficients seuls, les deux mêlés, les mêmes sans la division exacte, ce que la conception
// des 29 cloches à chaque bloc ajoute à chaque pas, seule ou mêlée aux coefficients. Le régime
// établi se lit à côté, dans egaliseur/avx512_regime : c'est lui que la rampe ne devrait pas
// dépasser de plus du double.
#include <benchmark/benchmark.h>

#include <array>

#include "mesures.h"
#include "moteur/cloche.h"
#include "moteur/donnees_banc.h"
#include "plancher_rampes.h"

using namespace talve;

namespace {

bool avx512Possible()
{
#if defined(__x86_64__) || defined(__i386__)
    return plancher::compile() && __builtin_cpu_supports("avx512f");
#else
    return false;
#endif
}

void parPas(benchmark::State& state)
{
    state.counters["par_pas"] = benchmark::Counter(plancher::pasParTour, benchmark::Counter::kIsIterationInvariantRate
                                                                             | benchmark::Counter::kInvert);
}

void plancherRampes(benchmark::State& state, plancher::Travail travail)
{
    if (!avx512Possible()) {
        state.SkipWithError("AVX-512 ni compilé ici ni offert par ce processeur");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(plancher::avancer(travail));
    parPas(state);
}

// Les 29 cloches conçues à chaque bloc de 32 pas, des gains neufs à chaque fois, comme quand
// toutes glissent : une puissance de 10 et deux divisions par cloche.
void conception(benchmark::State& state)
{
    std::array<double, nbCloches> tangentes;
    for (int i = 0; i < nbCloches; ++i)
        tangentes[static_cast<size_t>(i)] = tangenteCloche(i, mesure::fs);
    const Courbe courbe = mesure::courbe();
    float quantite = 0.5f;
    for (auto _ : state) {
        for (int bloc = 0; bloc < plancher::pasParTour / tailleBloc; ++bloc) {
            quantite = quantite < 1.5f ? quantite + 0.001f : 0.5f;
            for (int i = 0; i < nbCloches; ++i) {
                const size_t b = static_cast<size_t>(i);
                benchmark::DoNotOptimize(
                    clocheDAmplitude(tangentes[b], amplitudeCloche(courbe[b] * quantite)));
            }
        }
    }
    parPas(state);
}

} // namespace

TALVE_MESURE(plancherRampes, vague, plancher::Travail::vague);
TALVE_MESURE(plancherRampes, coefficients, plancher::Travail::coefficients);
TALVE_MESURE(plancherRampes, vague_et_coefficients, plancher::Travail::vagueEtCoefficients);
TALVE_MESURE(plancherRampes, vague_et_interpoles, plancher::Travail::vagueEtInterpoles);
TALVE_MESURE(plancherRampes, coefficients_et_conception, plancher::Travail::coefficientsEtConception);
BENCHMARK(conception)->Repetitions(mesure::repetitions)->ComputeStatistics("min", mesure::minimum);
