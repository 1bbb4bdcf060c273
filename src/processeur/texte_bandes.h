#pragma once
// Les 61 bandes d'un spectre en texte : 244 octets de flottants petit-boutistes, dans le base 64
// de MemoryBlock (la taille en décimal, un point, puis les caractères).
#include <juce_core/juce_core.h>

#include "analyse/bandes.h"

namespace talve::etat {

juce::String encoderBandes(const Bandes& bandes);
// Échoue (destination intacte) sauf texte non vide, exactement 244 octets et 61 valeurs finies ; puis borne.
bool decoderBandes(const juce::String& texte, float minimum, float maximum, Bandes& destination);

} // namespace talve::etat
