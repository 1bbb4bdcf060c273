#pragma once
// Un interrupteur lié à un paramètre à deux états : le Bypass, ou viser la référence.
#include <juce_audio_processors/juce_audio_processors.h>

#include "editeur/textes_etiquettes.h"

namespace talve {

class Interrupteur : public juce::Component, public juce::SettableTooltipClient {
public:
    Interrupteur(juce::RangedAudioParameter& parametre, const etiquette::Mots& nom);
    ~Interrupteur() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& touche) override;
    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;
    // Un bouton à bascule pour les lecteurs d'écran : coché quand il est en marche, et qu'on presse.
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    bool estActif() const { return actif; }
    void basculer();

private:

    juce::ParameterAttachment attache;
    const etiquette::Mots& mots;
    bool actif = false;

    JUCE_DECLARE_NON_COPYABLE(Interrupteur)
};

} // namespace talve
