// Un tic de l'éditeur : un rafraîchissement et le dessin complet du contenu, à la taille du dessin.
// À 15 tics par seconde, 3 ms par tic font moins de 5 % d'un cœur. Sous un écran X (xvfb-run).
#include <benchmark/benchmark.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "editeur/contenu.h"
#include "essai/appris.h"
#include "essai/frequence.h"
#include "vues/valeurs_vues.h"
#include "processeur/match_processor.h"

namespace talve {
namespace {

constexpr double frequence = essai::frequenceEssai;
constexpr int bloc = 512;

// L'appris d'essai, avec un bruit de fond : la fenêtre a tout à montrer, la courbe est à refaire.
Appris apprisVoix()
{
    Appris a = essai::apprisVoix();
    for (size_t j = 0; j < a.spectre.size(); ++j) {
        const double b = static_cast<double>(j);
        a.spectre[j] = static_cast<float>(-18.0 - 0.25 * b + 6.0 * std::exp(-0.5 * std::pow((b - 22) / 3.0, 2)));
        a.bruit[j] = a.spectre[j] - 45.0f;
    }
    a.aBruit = true;
    return a;
}

class Editeur {
public:
    Editeur()
    {
        processeur.prepareToPlay(frequence, bloc);
        processeur.moteur.restaurerAppris(apprisVoix());
        // Le travailleur pose la courbe ; le fil audio la reprend et finit son fondu.
        juce::AudioBuffer<float> tampon(2, bloc);
        juce::MidiBuffer midi;
        const auto echeance = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (processeur.moteur.lireReleve().reglage.nbClochesUtiles == 0 && std::chrono::steady_clock::now() < echeance)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (int i = 0; i < static_cast<int>(frequence) / bloc; ++i) {
            tampon.clear();
            processeur.processBlock(tampon, midi);
        }
    }

    juce::ScopedJuceInitialiser_GUI juce;
    MatchProcessor processeur;
    MatchEditor::Contenu contenu{processeur};
    juce::Image image{juce::Image::ARGB, MatchEditor::Contenu::largeurDessin, MatchEditor::Contenu::hauteurDessin,
                      true};
};

Editeur& editeur()
{
    static Editeur e;
    return e;
}

void BM_RafraichirEtPeindre(benchmark::State& etat)
{
    auto& e = editeur();
    for (auto _ : etat) {
        e.contenu.rafraichir();
        juce::Graphics g(e.image);
        e.contenu.paintEntireComponent(g, true);
    }
    etat.counters["courbe"] = e.contenu.affichageCourant().courbePresente ? 1 : 0;
}
BENCHMARK(BM_RafraichirEtPeindre)->Unit(benchmark::kMillisecond);

// Les tics où les valeurs des vues bougent : une nouvelle courbe (tout est refait), un Amount qui
// bouge (les courbes appliquées), un fondu qui avance (seulement les écarts).
enum Mouvement { nouvelleCourbe, amountQuiBouge, fonduQuiAvance };

void BM_ValeursDesVues(benchmark::State& etat)
{
    auto affichage = editeur().contenu.affichageCourant();
    ValeursMoteur valeurs{1.0f, 0.0f, 1.0f};
    deriverValeurs(affichage, valeurs);
    const auto mouvement = static_cast<Mouvement>(etat.range(0));
    int tic = 0;
    for (auto _ : etat) {
        const bool pair = (++tic % 2) == 0;
        if (mouvement == nouvelleCourbe)
            ++affichage.releve.numeroCourbe;
        else if (mouvement == amountQuiBouge)
            valeurs.quantite = pair ? 1.0f : 1.01f;
        else
            valeurs.fondu = pair ? 0.5f : 0.51f;
        benchmark::DoNotOptimize(deriverValeurs(affichage, valeurs));
    }
}
BENCHMARK(BM_ValeursDesVues)
    ->Arg(nouvelleCourbe)
    ->Arg(amountQuiBouge)
    ->Arg(fonduQuiAvance)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace talve

BENCHMARK_MAIN();
