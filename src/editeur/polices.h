#pragma once
// Les polices de l'éditeur : les faces par défaut de JUCE, aucune chargée d'un fichier.
#include <juce_graphics/juce_graphics.h>

namespace talve {

juce::Font policeSimple(float hauteur);
juce::Font policeGrasse(float hauteur);
// Titres et étiquettes en capitales, un peu espacées.
juce::Font policeTitre(float hauteur);
// Nombres des commandes, en chasse fixe.
juce::Font policeChiffres(float hauteur);

} // namespace talve
