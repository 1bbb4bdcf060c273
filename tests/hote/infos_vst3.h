#pragma once
// Les ParameterInfo de VST3 du paquet chargé, tels qu'une station les lit : JUCE, qui l'héberge, n'en
// montre pas les drapeaux. Un second contrôleur, créé par l'usine du module déjà chargé et branché sur le
// composant que l'hôte tient, les donne ; il est défait aussitôt.
#include <map>
#include <vector>

#include "hote/hote_sans_tete.h"

namespace talve::hote {

struct InfoVst3 {
    bool liste = false;      // drapeau kIsList
    bool automatisable = false;
    int pas = 0;             // stepCount : 0 pour un paramètre continu
    std::vector<juce::String> noms; // le texte de chaque pas, de 0 à pas
};

// Par titre de paramètre ; vide si le contrôleur n'a pas pu être créé.
std::map<juce::String, InfoVst3> infosVst3(HoteSansTete& hote);

} // namespace talve::hote
