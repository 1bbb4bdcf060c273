#pragma once
// Les deux thèmes de l'éditeur : toutes les couleurs du dessin viennent de la palette de son look.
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
    float forceGrille = 1.0f; // facteur sur l'alpha de chaque ligne de grille
    float forceZone = 1.0f;   // facteur sur l'alpha de la zone de l'instrument

    static const Palette sombre;
    static const Palette clair;
};

// Une commande sans effet pour l'instant (la pente hors de la pente libre, le bruit visé quand une référence
// l'est) est grisée par son opacité ; son texte reste lisible, au moins 4,5 : 1 sur le bandeau dans les
// deux thèmes.
inline constexpr float opaciteInactive = 0.6f;

} // namespace talve
