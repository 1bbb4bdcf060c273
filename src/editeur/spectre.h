#pragma once
// La carte du spectre moyen de la piste.
#include <juce_gui_basics/juce_gui_basics.h>

#include "editeur/repere_spectre.h"
#include "editeur/trace_spectre.h"
#include "vues/affichage.h"

namespace talve {

class Spectre : public juce::Component, public juce::SettableTooltipClient {
public:
    Spectre();
    ~Spectre() override;

    // Après chaque rafraîchissement du contenu, qui garde l'affichage en vie plus longtemps que la vue.
    void actualise(const Affichage* nouvelAffichage);
    void paint(juce::Graphics& g) override;

    // Ce que la carte montre à sa taille du moment ; rien avant le premier rafraîchissement.
    TraceSpectre trace() const;
    // Pour les lecteurs d'écran : la légende, puis ce que la carte dit en mots.
    juce::String description() const;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    RepereSpectre repere() const;
    void dessinerGrille(juce::Graphics& g, const RepereSpectre& r) const;
    void dessinerCourbes(juce::Graphics& g, const RepereSpectre& r, const TraceSpectre& t) const;
    void dessinerLegende(juce::Graphics& g, const RepereSpectre& r, const TraceSpectre& t) const;
    void dessinerTextes(juce::Graphics& g, const RepereSpectre& r, const TraceSpectre& t) const;

    const Affichage* affichage = nullptr;
    EchelleSpectre echelle;

    JUCE_DECLARE_NON_COPYABLE(Spectre)
};

} // namespace talve
