#pragma once
// Une ligne de texte de la fenêtre que les lecteurs d'écran lisent aussi : elle se dessine elle-même, sur
// une ligne, et dit aux clients d'accessibilité quand elle change.
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace talve {

class TexteLisible : public juce::Component {
public:
    explicit TexteLisible(juce::Font police);
    ~TexteLisible() override;

    // Le texte se place dans la boîte ; le composant déborde un peu autour, où les jambages le peuvent.
    void placer(juce::Rectangle<int> boite);
    // Rend vrai si le texte a changé.
    bool changer(const juce::String& nouveau);
    void colorer(juce::Colour couleur);
    const juce::String& texte() const { return contenu; }

    void paint(juce::Graphics& g) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    juce::Font police;
    juce::Colour couleur;
    juce::String contenu;

    JUCE_DECLARE_NON_COPYABLE(TexteLisible)
};

// Une carte dessinée, pour les lecteurs d'écran : une image titrée dont la description dit en mots ce
// qu'elle montre en ce moment, et dont l'aide est sa bulle.
std::unique_ptr<juce::AccessibilityHandler> accesCarte(juce::SettableTooltipClient& carte, juce::Component& composant,
                                                       std::function<juce::String()> description);

} // namespace talve
