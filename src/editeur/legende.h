#pragma once
// La légende d'une carte : une ligne d'articles dans sa marge du haut, de gauche à droite, chacun un
// échantillon du trait ou de la case qu'il explique, puis son texte.
#include <juce_graphics/juce_graphics.h>

#include "editeur/palette.h"

namespace talve {

class Legende {
public:
    // depart : l'abscisse du premier article ; milieu : l'ordonnée du milieu de la ligne.
    Legende(juce::Graphics& g, const Palette& palette, float depart, float milieu);

    // Un échantillon de trait (plein ou en pointillé) dans la couleur c, puis son texte.
    void article(juce::Colour c, const juce::String& texte, bool pointille);
    // Un trait plein dans le dégradé d'accent, comme la correction appliquée.
    void articleDegrade(const juce::String& texte);
    // La case de la zone de l'instrument (ou de son cœur, où la zone se marque deux fois), puis son texte.
    void zone(const juce::String& texte, bool coeur);
    // Là où finit le dernier texte.
    float fin() const { return finTexte; }

private:
    juce::Path trait() const;
    void ecrire(const juce::String& texte);

    juce::Graphics& g;
    const Palette& p;
    float x, y;
    float finTexte;
};

} // namespace talve
