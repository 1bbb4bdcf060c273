// Coût de traiter à 48 kHz en stéréo, blocs de 512 échantillons, les 29 bandes actives : en
// régime établi et quand toutes les bandes sont en rampe, ordre rapide contre ordre simple.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "moteur/egaliseur.h"
#include "moteur/moteur.h"

using namespace talve;

namespace {

constexpr double fs = 48000.0;
constexpr int blocHote = 512;
constexpr int pourcent = 100;
// Deux Amount entre lesquels on alterne à chaque bloc : le lissage ne s'établit jamais et
// chaque bande reçoit de nouveaux coefficients à chaque bloc de 32.
constexpr double quantiteBasse = 0.6;
constexpr double quantiteHaute = 1.4;

Courbe courbeMesure()
{
    Courbe c{};
    for (int i = 0; i < nbCloches; ++i)
        c[static_cast<size_t>(i)] = static_cast<float>(4.0 * std::sin(0.8 * i) - 1.0);
    return c;
}

TableCompensation compensationMesure()
{
    TableCompensation t{};
    for (int j = 0; j < nbCompensation; ++j)
        t[static_cast<size_t>(j)] = -0.06f * static_cast<float>(j);
    return t;
}

std::vector<float> bruit(unsigned graine)
{
    std::vector<float> x(blocHote);
    unsigned s = graine;
    for (auto& v : x) {
        s = s * 1664525u + 1013904223u;
        v = static_cast<float>(static_cast<int>(s >> 8) - (1 << 23)) / static_cast<float>(1 << 24);
    }
    return x;
}

// Le même bloc d'entrée à chaque tour (la copie coûte quelques dizaines de ns sur ~30 µs) :
// le signal ne s'emballe pas à force de repasser dans les cloches.
template <class Traiter>
void mesurer(benchmark::State& state, bool rampe, Traiter traiter)
{
    const auto sourceGauche = bruit(1), sourceDroite = bruit(2);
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
        traiter(gauche.data(), droite.data(), rampe ? (haute ? quantiteHaute : quantiteBasse) : 1.0);
        benchmark::DoNotOptimize(gauche.data());
        benchmark::DoNotOptimize(droite.data());
        benchmark::ClobberMemory();
    }
    // Temps de calcul du fil par échantillon stéréo, et la part d'un cœur que cela prend en temps
    // réel (en % : secondes de calcul pour 100 s de son).
    state.counters["par_ech"] = benchmark::Counter(blocHote, benchmark::Counter::kIsIterationInvariantRate
                                                                 | benchmark::Counter::kInvert);
    state.counters["pct_coeur"] = benchmark::Counter(blocHote / fs / pourcent,
                                                     benchmark::Counter::kIsIterationInvariantRate
                                                         | benchmark::Counter::kInvert);
}

void egaliseur(benchmark::State& state, Ordre ordre, bool rampe)
{
    Egaliseur e(ordre);
    e.preparer(fs);
    CourbePubliee p;
    p.publier(courbeMesure(), compensationMesure(), 0.0f, nbCloches);
    mesurer(state, rampe, [&](float* g, float* d, double q) { e.traiter(g, d, blocHote, q, false, p); });
}

void moteur(benchmark::State& state, bool rampe)
{
    Moteur m;
    m.preparer(fs);
    m.publication().publier(courbeMesure(), compensationMesure(), 0.0f, nbCloches);
    mesurer(state, rampe, [&](float* g, float* d, double q) {
        float* canaux[] = {g, d};
        m.traiter(canaux, 2, blocHote, q, false);
    });
}

} // namespace

// Sur une machine partagée, le minimum de plusieurs répétitions est la mesure la plus stable.
double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
constexpr int repetitions = 5;

#define TALVE_MESURE(...) BENCHMARK_CAPTURE(__VA_ARGS__)->Repetitions(repetitions)->ComputeStatistics("min", minimum)
TALVE_MESURE(egaliseur, simple_regime, Ordre::simple, false);
TALVE_MESURE(egaliseur, rapide_regime, Ordre::rapide, false);
TALVE_MESURE(egaliseur, simple_rampes, Ordre::simple, true);
TALVE_MESURE(egaliseur, rapide_rampes, Ordre::rapide, true);
TALVE_MESURE(moteur, traiter_regime, false);
TALVE_MESURE(moteur, traiter_rampes, true);
