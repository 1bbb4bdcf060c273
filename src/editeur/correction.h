#pragma once
// La carte de la correction de l'égaliseur.
#include <juce_gui_basics/juce_gui_basics.h>

#include "editeur/textes.h"
#include "vues/affichage.h"

namespace talve {

// ±10 dB, ou ±20 dB dès que la correction appliquée dépasse 10 dB (au-delà de 100 %).
float plageCorrection(const Affichage* affichage);

// Les écarts à la pente visée avant et après la correction, sur la ligne du titre.
juce::String ligneEcarts(const Affichage& affichage);

// La ligne du titre, à droite : les écarts ; sans pente visée, les mots qui le disent ; rien sans courbe
// ni pendant une réécoute.
juce::String ligneTitre(const Affichage& affichage);

class Correction : public juce::Component, public juce::SettableTooltipClient {
public:
    Correction();
    ~Correction() override;

    // Après chaque rafraîchissement du contenu, qui garde l'affichage en vie plus longtemps que la vue.
    void actualise(const Affichage* nouvelAffichage);
    void paint(juce::Graphics& g) override;
    // Pour les lecteurs d'écran : la ligne du titre, en mots.
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    const Affichage* affichage = nullptr;

    JUCE_DECLARE_NON_COPYABLE(Correction)
};

} // namespace talve
