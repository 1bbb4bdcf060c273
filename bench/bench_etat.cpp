// Le chargeur d'état face aux projets hostiles et au corpus du fuzzing : le pire temps de chargement
// (setStateInformation) et d'enregistrement juste après (getStateInformation), sur le processeur réel.
// Usage : talve_bench_etat [DOSSIER_CORPUS…]
#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "etats_hostiles.h"
#include "processeur/match_processor.h"

namespace {

using Horloge = std::chrono::steady_clock;
constexpr int repetitions = 5;

// Serves both as the result for one state and as the running worst over all of them; starting from
// zero lets the first measure replace it through std::max.
struct Mesure {
    double chargementMs = 0, enregistrementMs = 0;
};

// The double representation keeps fractions of a millisecond: 1500 µs gives 1.5, not 1.
double millisecondes(Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Le pire de quelques essais, chacun sur une instance neuve.
Mesure mesurer(const std::string& octets)
{
    Mesure pire;
    for (int i = 0; i < repetitions; ++i) {
        // Built before t0 and destroyed after t2, so neither construction nor destruction enters
        // the times.
        talve::MatchProcessor processeur;
        const auto t0 = Horloge::now();
        processeur.setStateInformation(octets.data(), static_cast<int>(octets.size()));
        const auto t1 = Horloge::now();
        juce::MemoryBlock enregistre;
        processeur.getStateInformation(enregistre);
        const auto t2 = Horloge::now();
        // The two maxima are independent and may come from different turns: loads of 2 then 5 ms
        // with saves of 4 then 1 ms give 5 and 4.
        pire.chargementMs = std::max(pire.chargementMs, millisecondes(t1 - t0));
        pire.enregistrementMs = std::max(pire.enregistrementMs, millisecondes(t2 - t1));
    }
    return pire;
}

} // namespace

int main(int argc, char* argv[])
{
    // Declared first so that it is destroyed last, after every processor that mesurer creates.
    const juce::ScopedJuceInitialiser_GUI juce;
    std::vector<std::pair<std::string, std::string>> cas;
    for (const auto& h : talve::hostiles::etatsHostiles())
        cas.emplace_back(h.nom, h.octets);
    // Each argument is a folder whose direct files are added, without descending into subfolders;
    // with no argument, only the built-in states are measured.
    for (int i = 1; i < argc; ++i)
        for (const auto& f : juce::File(argv[i]).findChildFiles(juce::File::findFiles, false)) {
            juce::MemoryBlock octets;
            f.loadFileAsData(octets);
            cas.emplace_back("corpus : " + f.getFileName().toStdString(),
                             std::string(static_cast<const char*>(octets.getData()), octets.getSize()));
        }

    Mesure pire;
    std::printf("%-58s %10s %10s %12s\n", "état", "octets", "charger", "enregistrer");
    for (const auto& [nom, octets] : cas) {
        const auto m = mesurer(octets);
        std::printf("%-58s %10zu %8.3f ms %9.3f ms\n", nom.c_str(), octets.size(), m.chargementMs, m.enregistrementMs);
        pire.chargementMs = std::max(pire.chargementMs, m.chargementMs);
        pire.enregistrementMs = std::max(pire.enregistrementMs, m.enregistrementMs);
    }
    std::printf("%zu états, pire chargement %.3f ms, pire enregistrement %.3f ms\n", cas.size(), pire.chargementMs,
                pire.enregistrementMs);
    // The times have no effect on the exit code: the program reports them and sets no limit.
    return 0;
}
