#pragma once
// Ce que montre l'écran, lu par le système de fenêtres lui-même (X sous Linux, GDI sous Windows) :
// la fenêtre du plug-in, enchâssée dans celle de l'hôte, n'existe que là.
#include <juce_graphics/juce_graphics.h>

namespace talve::hote::ecran {

// Les pixels d'une fenêtre native de l'hôte tels qu'affichés (la partie hors de l'écran manque).
juce::Image lire(void* fenetreNative, int largeur, int hauteur);

// Nombre de fenêtres natives, à toute profondeur : une fenêtre oubliée s'y voit ; -1 si illisible.
int nombreFenetres();

} // namespace talve::hote::ecran
