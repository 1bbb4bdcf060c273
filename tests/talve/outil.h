#pragma once
// Lancer l'outil talve comme un utilisateur, sur des fichiers faits par des générateurs déterministes.
#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <string>
#include <vector>

#include "hote/piste.h"
#include "processeur/match_processor.h"
#include "talve/processus.h"

namespace talve::cli {

// La sortie de l'outil lue comme du JSON.
inline juce::var json(const std::string& sortie) { return juce::JSON::parse(juce::String::fromUTF8(sortie.c_str())); }

// Lance build/talve avec ces arguments ; rend son code de sortie et ce qu'il a écrit.
inline Lancement lancer(const std::vector<std::string>& arguments) { return lancerProgramme(TALVE_OUTIL, arguments); }

// Le même, avec ces variables d'environnement en plus (« NOM=valeur »).
inline Lancement lancerAvec(const std::vector<std::string>& variables, const std::vector<std::string>& arguments)
{
    auto a = variables;
    a.push_back(TALVE_OUTIL);
    a.insert(a.end(), arguments.begin(), arguments.end());
    return lancerProgramme("env", a);
}

// Un dossier neuf, effacé à la destruction.
class Dossier {
public:
    Dossier();
    ~Dossier();
    juce::File operator/(const char* nom) const { return racine.getChildFile(nom); }
    std::string chemin(const char* nom) const { return racine.getChildFile(nom).getFullPathName().toStdString(); }

private:
    juce::File racine;
};

// Piste d'essai au spectre inégal (tests/hote/piste.h), même signal sur chaque canal ; de la forme
// donnée, ou de celle par défaut.
juce::AudioBuffer<float> pisteInegale(int canaux, double frequence, double secondes, juce::int64 graine,
                                      const std::vector<hote::Bosse>& forme = {});
void ecrireWav(const juce::File& f, const juce::AudioBuffer<float>& piste, double frequence, bool flottant);

struct WavLu {
    juce::AudioBuffer<float> echantillons;
    double frequence = 0;
    bool flottant = false;
    unsigned bits = 0;
};
WavLu lireWav(const juce::File& f);

juce::MemoryBlock octets(const juce::File& f);
// L'état propre du plug-in dans celui que l'hôte enregistre : l'enveloppe seule, sans ce que l'enveloppe VST3 de
// JUCE ajoute derrière.
juce::MemoryBlock enveloppeDe(const juce::MemoryBlock& etatPlugin);
// Les octets du bloc « data » d'un WAV : les échantillons, sans l'en-tête que l'écrivain choisit ; ceux
// que le fichier tient vraiment s'il est tronqué.
juce::MemoryBlock donneesWav(const juce::MemoryBlock& wav);

// Le rapport JSON d'un rendu qui vise une forme (une référence, une cible) : l'écart à elle dans le cœur de la zone
// est tombé au quart au plus, la sonie n'a pas bougé de plus de 0,3 LU ; les chiffres sont gardés pour le README
// (--gtest_output=xml:…).
void verifierRapprochement(const juce::var& rapport);

// Le projet du plug-in lié directement, tel qu'il l'enregistre dès la fin de son écoute de la piste, jouée en
// boucle par blocs de 512 comme un hôte l'exporte (le plug-in doit être préparé et rendu hors ligne).
juce::MemoryBlock projetApresEcoute(MatchProcessor& processeur, const juce::File& piste);

// Le sous-ensemble du corpus d'instruments réels (tools/corpus) que les tests emploient, construit une fois pour
// toutes (il reste en cache) ; son dossier, vide en cas d'échec.
std::string dossierSousEnsemble();

} // namespace talve::cli
