#pragma once
// Les 61 bandes d'un spectre en texte : 244 octets de flottants petit-boutistes, dans le base 64
// de MemoryBlock (la taille en décimal, un point, puis les caractères).
#include <juce_core/juce_core.h>

#include "ecoute/bandes.h"

namespace talve::etat {

juce::String encoderBandes(const Bandes& bandes);
// Échoue (destination intacte) sauf « 244. » suivi d'exactement les 326 caractères de l'alphabet qui les
// portent, et 61 valeurs finies ; puis borne.
bool decoderBandes(const juce::String& texte, float minimum, float maximum, Bandes& destination);

} // namespace talve::etat
