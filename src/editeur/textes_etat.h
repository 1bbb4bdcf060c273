#pragma once
// Ce que l'éditeur dit en mots : l'état (dans la pastille), l'instrument reconnu et une ligne de détail.
#include <juce_graphics/juce_graphics.h>

#include "editeur/palette.h"
#include "vues/affichage.h"

namespace talve {

// Ce que dit la pastille, sans le compte des secondes : un changement d'état s'annonce, un compte non.
enum class EtatPastille { bypass, absurde, reecoute, attente, ecoute, reference, pose, applique };

struct TextesEtat {
    EtatPastille etat = EtatPastille::attente;
    juce::String ligneEtat, ligneReconnaissance, ligneDetail;
    juce::Colour couleurEtat; // contour, barre et point de la pastille
    float progresEtat = -1.0f; // 0 à 1, négatif sans barre
};

// famille : le paramètre « famille » arrondi ; ecoute : le drapeau d'écoute du moteur ; nomDePiste :
// l'hôte peut donner le nom de la piste (pas en LV2, qui n'a pas de moyen pour cela).
TextesEtat composerTextesEtat(const Affichage& affichage, bool ecoute, int famille, const Palette& palette,
                              bool nomDePiste = true);

} // namespace talve
