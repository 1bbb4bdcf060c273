#pragma once
// L'interrupteur du Bypass, lié au paramètre « bypass ».
#include <juce_audio_processors/juce_audio_processors.h>

namespace talve {

class Interrupteur : public juce::Component, public juce::SettableTooltipClient {
public:
    explicit Interrupteur(juce::RangedAudioParameter& parametre);
    ~Interrupteur() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& touche) override;
    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;
    // Un bouton à bascule pour les lecteurs d'écran : coché quand le Bypass est en marche, et qu'on presse.
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    bool estActif() const { return actif; }
    void basculer();

private:

    juce::ParameterAttachment attache;
    bool actif = false;

    JUCE_DECLARE_NON_COPYABLE(Interrupteur)
};

} // namespace talve
