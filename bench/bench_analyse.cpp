// Écoute de bout en bout : 20 s de son stéréo à 48 kHz passent par l'anneau et consommer jusqu'au budget,
// puis la fin d'écoute. Le compteur « x_temps_reel » donne les secondes d'audio traitées par seconde de calcul.
// Objectif : 200 au moins. Mesuré sur la machine de construction (2 cœurs) : 630 au repos, 440 à 480 chargée.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "coeur/fin_ecoute.h"
#include "ecoute/analyseur.h"
#include "essai/frequence.h"
#include "essai/generateurs.h"

using namespace talve;

namespace {
constexpr double frequence = essai::frequenceEssai;
constexpr double dureeSignal = 21.0; // un peu plus que 20 s : la première trame pleine arrive après 0,17 s
constexpr int blocHote = 512;

constexpr float amplitude = 0.3f;

void ecouteComplete(benchmark::State& etat)
{
    const auto n = static_cast<std::size_t>(dureeSignal * frequence);
    const auto gauche = essai::bruitBlanc(n, 1, amplitude), droite = essai::bruitBlanc(n, 2, amplitude);
    auto anneau = std::make_unique<AnneauCapture>();
    auto analyseur = std::make_unique<Analyseur>();
    analyseur->preparerAnalyse(frequence);
    double secondesAudio = 0.0;
    for (auto _ : etat) {
        analyseur->effacerEcoute(*anneau);
        const std::uint64_t debut = anneau->debutNonLu();
        bool fini = false;
        for (std::size_t n = 0; n < gauche.size() && !fini; n += blocHote) {
            const auto nombre = static_cast<int>(std::min<std::size_t>(blocHote, gauche.size() - n));
            anneau->ecrire(gauche.data() + n, droite.data() + n, nombre);
            FinConsommation fin;
            while ((fin = analyseur->consommer(*anneau)) == FinConsommation::statut) {
            }
            fini = fin == FinConsommation::budgetAtteint;
        }
        if (!fini)
            etat.SkipWithError("l'écoute n'a pas atteint son budget");
        const Appris appris = conclureEcoute(*analyseur, "Lead Vox", 0, 0, penteParDefaut);
        benchmark::DoNotOptimize(appris.spectre.data());
        secondesAudio += static_cast<double>(anneau->debutNonLu() - debut) / frequence;
    }
    etat.counters["x_temps_reel"] = benchmark::Counter(secondesAudio, benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK(ecouteComplete)->Unit(benchmark::kMillisecond);
