#pragma once
// La légende de la carte du spectre : une ligne d'articles dans la marge du haut, de gauche à droite.
#include <juce_graphics/juce_graphics.h>

#include "editeur/palette.h"

namespace talve {

class LegendeSpectre {
public:
    LegendeSpectre(juce::Graphics& g, const Palette& palette, float depart);

    // Un échantillon de trait (plein ou en pointillé) dans la couleur c, puis son texte.
    void article(juce::Colour c, const juce::String& texte, bool pointille);
    // La case de la zone de l'instrument, puis son texte.
    void zone(const juce::String& texte);

private:
    void ecrire(const juce::String& texte);

    juce::Graphics& g;
    const Palette& p;
    float x;
};

} // namespace talve
