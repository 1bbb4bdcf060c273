#pragma once
// Les commandes de la référence, au pied de la fenêtre : la charger (un fichier choisi sans bloquer la
// fenêtre, écouté ensuite par le travailleur), la viser (le paramètre « reference ») et l'effacer.
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <string>

#include "editeur/interrupteur.h"

namespace talve {

class MatchProcessor;

class CommandesReference : public juce::Component {
public:
    explicit CommandesReference(MatchProcessor& processeur);
    ~CommandesReference() override;

    void resized() override;
    // Un simple cadre : les lecteurs d'écran passent directement à ses commandes.
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    // Le fichier choisi ; son refus (illisible, fréquence hors plage) reste dit jusqu'au prochain choix.
    void charger(const juce::File& fichier);
    const std::string& erreur() const { return derniereErreur; }

    juce::TextButton& boutonCharger() { return boutonChoisir; }
    juce::TextButton& boutonEffacer() { return boutonOublier; }
    Interrupteur& interrupteur() { return viser; }

private:
    void choisir();

    MatchProcessor& processeur;
    juce::TextButton boutonChoisir, boutonOublier;
    Interrupteur viser;
    std::unique_ptr<juce::FileChooser> choix;
    std::string derniereErreur;

    JUCE_DECLARE_NON_COPYABLE(CommandesReference)
};

} // namespace talve
