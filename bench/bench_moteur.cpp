// Coût de traiter à 48 kHz en stéréo, blocs de 512 échantillons, les 29 cloches actives : en
// régime établi et quand toutes les cloches sont en rampe, chaque ordre du banc ; le moteur entier
// dans l'ordre que la préparation choisit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "coeur/moteur.h"
#include "mesures.h"
#include "moteur/egaliseur.h"

using namespace talve;

namespace {

constexpr int blocHote = 512;
constexpr int pourcent = 100;

// Le même bloc d'entrée à chaque tour (la copie coûte quelques dizaines de ns sur ~30 µs) :
// le signal ne s'emballe pas à force de repasser dans les cloches.
template <class Traiter>
void mesurer(benchmark::State& state, bool rampe, Traiter traiter)
{
    const auto sourceGauche = mesure::bruit(blocHote, 1), sourceDroite = mesure::bruit(blocHote, 2);
    std::vector<float> gauche(blocHote), droite(blocHote);
    for (int i = 0; i < 100; ++i) { // une seconde pour que courbe et Amount soient établis
        gauche = sourceGauche;
        droite = sourceDroite;
        traiter(gauche.data(), droite.data(), 1.0);
    }
    bool haute = false;
    for (auto _ : state) {
        std::memcpy(gauche.data(), sourceGauche.data(), blocHote * sizeof(float));
        std::memcpy(droite.data(), sourceDroite.data(), blocHote * sizeof(float));
        haute = !haute;
        traiter(gauche.data(), droite.data(), rampe ? (haute ? mesure::quantiteHaute : mesure::quantiteBasse) : 1.0);
        benchmark::DoNotOptimize(gauche.data());
        benchmark::DoNotOptimize(droite.data());
        benchmark::ClobberMemory();
    }
    // Temps de calcul du fil par échantillon stéréo, et la part d'un cœur que cela prend en temps
    // réel (en % : secondes de calcul pour 100 s de son).
    state.counters["par_ech"] = benchmark::Counter(blocHote, benchmark::Counter::kIsIterationInvariantRate
                                                                 | benchmark::Counter::kInvert);
    state.counters["pct_coeur"] = benchmark::Counter(blocHote / mesure::fs / pourcent,
                                                     benchmark::Counter::kIsIterationInvariantRate
                                                         | benchmark::Counter::kInvert);
}

void egaliseur(benchmark::State& state, Ordre ordre, bool rampe)
{
    if (!ordrePossible(ordre)) {
        state.SkipWithError("ordre ni compilé ici ni offert par ce processeur");
        return;
    }
    Egaliseur e(ordre);
    e.preparer(mesure::fs);
    CourbePubliee p;
    p.publier(mesure::courbe(), mesure::compensation(), 0.0f, nbCloches);
    mesurer(state, rampe, [&](float* g, float* d, double q) { e.traiter(g, d, blocHote, q, false, p); });
}

void moteur(benchmark::State& state, bool rampe)
{
    Moteur m;
    m.preparer(mesure::fs);
    m.publication().publier(mesure::courbe(), mesure::compensation(), 0.0f, nbCloches);
    mesurer(state, rampe, [&](float* g, float* d, double q) {
        float* canaux[] = {g, d};
        m.traiter(canaux, 2, blocHote, q, false);
    });
}

} // namespace

TALVE_MESURE(egaliseur, simple_regime, Ordre::simple, false);
TALVE_MESURE(egaliseur, sse2_regime, Ordre::sse2, false);
TALVE_MESURE(egaliseur, avx2_regime, Ordre::avx2, false);
TALVE_MESURE(egaliseur, avx512_regime, Ordre::avx512, false);
TALVE_MESURE(egaliseur, simple_rampes, Ordre::simple, true);
TALVE_MESURE(egaliseur, sse2_rampes, Ordre::sse2, true);
TALVE_MESURE(egaliseur, avx2_rampes, Ordre::avx2, true);
TALVE_MESURE(egaliseur, avx512_rampes, Ordre::avx512, true);
TALVE_MESURE(moteur, traiter_regime, false);
TALVE_MESURE(moteur, traiter_rampes, true);
