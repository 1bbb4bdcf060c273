// Pourquoi les rampes coûtent ce qu'elles coûtent en AVX-512 : par pas de la vague, la vague seule,
// ses coefficients seuls, les deux mêlés, les mêmes sans la division exacte, ce que la conception
// des 29 cloches à chaque bloc ajoute à chaque pas, seule ou mêlée aux coefficients. Le régime
// établi se lit à côté, dans egaliseur/avx512_regime : c'est lui que la rampe ne devrait pas
// dépasser de plus du double.
#include <benchmark/benchmark.h>

#include "mesures.h"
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

void plancherRampes(benchmark::State& state, plancher::Travail travail)
{
    if (!avx512Possible()) {
        state.SkipWithError("AVX-512 ni compilé ici ni offert par ce processeur");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(plancher::avancer(travail));
    state.counters["par_pas"] = benchmark::Counter(plancher::pasParTour, benchmark::Counter::kIsIterationInvariantRate
                                                                             | benchmark::Counter::kInvert);
}

} // namespace

TALVE_MESURE(plancherRampes, vague, plancher::Travail::vague);
TALVE_MESURE(plancherRampes, coefficients, plancher::Travail::coefficients);
TALVE_MESURE(plancherRampes, vague_et_coefficients, plancher::Travail::vagueEtCoefficients);
TALVE_MESURE(plancherRampes, vague_et_interpoles, plancher::Travail::vagueEtInterpoles);
TALVE_MESURE(plancherRampes, conception, plancher::Travail::conception);
TALVE_MESURE(plancherRampes, coefficients_et_conception, plancher::Travail::coefficientsEtConception);
