#pragma once
// Les paramètres de l'hôte : identifiants, plages, valeurs par défaut et textes.
#include <juce_audio_processors/juce_audio_processors.h>

#include "processeur/identifiants.h"

namespace talve {

// Au-dessus, un paramètre interrupteur (« bypass », « reference ») est posé.
inline constexpr float seuilInterrupteur = 0.5f;

juce::AudioProcessorValueTreeState::ParameterLayout creerParametres();

// Textes des paramètres, avec la virgule décimale. La saisie relit ce que la fenêtre écrit (virgule ou
// point, moins en trait d'union, U+2212 ou U+2013, unité ou pas) et borne à la plage du paramètre ; un
// interrupteur se pose par « oui » comme par les mots anglais que les hôtes envoient, ou un nombre non nul.
juce::String texteAmount(float pourcent);
float amountDepuisTexte(const juce::String& texte);
juce::String textePente(float dbParOctave);
float penteDepuisTexte(const juce::String& texte);
bool interrupteurDepuisTexte(const juce::String& texte);
juce::StringArray nomsCibles();

} // namespace talve
