#pragma once
// La photo de l'éditeur du plug-in, à sa taille de conception, sous un écran X virtuel s'il le faut.
#include "hote/hote_sans_tete.h"

namespace talve::cli {

// Sans écran X, relance le programme sous xvfb-run ; ne rend la main que s'il y a un écran. Lève Echec.
void exigerEcran(int argc, const char* const* argv);

// Ouvre l'éditeur, le laisse se peindre et l'enregistre en PNG. Lève Echec.
void capturerEditeur(hote::HoteSansTete& h, const juce::File& png);

} // namespace talve::cli
