#pragma once
// Les deux thèmes de l'éditeur : toutes les couleurs du dessin passent par la palette en vigueur.
#include <juce_graphics/juce_graphics.h>

namespace talve {

struct Palette {
    juce::Colour fond, bandeauHaut, bandeauBas, carte, bordure;
    juce::Colour texte, texteDoux, texteDiscret;
    juce::Colour rose, bleu, vert, vertApplique, ambre;
    juce::Colour listeFond, menuFond, menuSurvol;
    juce::Colour bouton, boutonSurvol, boutonEnfonce, glissiere, bulleFond;
    juce::Colour moletteHaut, moletteBas, pastille;
    juce::Colour contour, boutonContour, bulleContour, contourSurvol;
    juce::Colour champTexte, champFond, champContour, champSelection;
    juce::Colour grille;
    float forceGrille; // facteur sur l'alpha de chaque ligne de grille
    float forceZone;   // facteur sur l'alpha de la zone de l'instrument

    static const Palette sombre;
    static const Palette clair;
};

// Fil des messages seulement : la palette en vigueur, sombre tant qu'aucun éditeur n'a choisi.
const Palette& paletteCourante();
void choisirPalette(bool themeSombre);

} // namespace talve
