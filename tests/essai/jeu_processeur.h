#pragma once
// Jouer au processeur lié directement, comme un hôte le fait, jusqu'à ce qu'il ait appris.
#include <juce_audio_processors/juce_audio_processors.h>

#include "processeur/match_processor.h"

namespace talve::essai {

// Passe des blocs stéréo au processeur préparé à cette fréquence jusqu'à la fin de son écoute, au plus limite
// secondes ; remplir(tampon, debut) écrit chaque bloc, debut étant la position de son premier échantillon.
// Vrai si l'écoute a fini : l'appris est celui du dernier bloc joué.
template <class Remplir>
bool jouerJusquAApprendre(MatchProcessor& processeur, double frequence, int bloc, double limite, Remplir&& remplir)
{
    juce::AudioBuffer<float> tampon(2, bloc);
    juce::MidiBuffer midi;
    const auto blocs = static_cast<long>(limite * frequence / bloc);
    for (long b = 0; b < blocs; ++b) {
        remplir(tampon, b * bloc);
        processeur.processBlock(tampon, midi);
        if (processeur.moteur.apprisAEnregistrer().appris)
            return true;
    }
    return false;
}

} // namespace talve::essai
