#pragma once
// La fenêtre du plug-in : le contenu dessiné à 920 × 668 et mis à l'échelle de la fenêtre.
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

#include "editeur/theme.h"

namespace talve {

class MatchProcessor;

class MatchEditor : public juce::AudioProcessorEditor, private juce::Timer {
public:
    class Contenu;

    // La source du thème n'est remplacée que par les tests.
    explicit MatchEditor(MatchProcessor& processeur,
                         belvane::theme::Suivi::Source sourceTheme = belvane::theme::estSombre);
    ~MatchEditor() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

    void appliquerTheme(bool sombre);

    Contenu& contenuEditeur() { return *contenu; }
    juce::TooltipWindow& fenetreBulles() { return bulles; }

private:
    std::unique_ptr<Contenu> contenu;
    juce::LookAndFeel_V4 lookBulles;
    juce::TooltipWindow bulles;
    belvane::theme::Suivi suivi;
    int compteurTheme = 0;

    JUCE_DECLARE_NON_COPYABLE(MatchEditor)
};

} // namespace talve
