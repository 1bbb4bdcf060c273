#pragma once
// Où l'éditeur du plug-in place ce que l'hôte clique ou lit : l'hôte ne voit que des pixels. Unités du
// dessin (src/editeur : contenu.h pour sa taille, contenu.cpp pour les boîtes), que la fenêtre met
// à l'échelle de sa largeur.
#include <juce_graphics/juce_graphics.h>

namespace talve::hote::dessin {

constexpr int largeur = 920;
constexpr int hauteur = 668;

const juce::Rectangle<float> boutonReecouter{700, 504, 112, 32};
const juce::Rectangle<float> boutonViserSideChain{392, 592, 176, 28};
// Le point de la pastille d'état, dont la couleur dit l'état de l'écoute.
const juce::Point<float> pointEtat{594, 39};

} // namespace talve::hote::dessin
