#pragma once
// Les commandes de la référence, au pied de la fenêtre, sur deux rangs. En haut, d'où elle vient : la charger
// (un fichier, ou plusieurs dont le travailleur apprend une cible), garder la piste comme cible, viser le
// side-chain, ou choisir une cible de la bibliothèque. En bas : la viser (le paramètre « reference ») et
// l'effacer. Les choix de fichiers et de noms ne bloquent pas la fenêtre ; ce qu'ils décident passe par des
// points d'entrée que les tests appellent directement.
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <string>

#include "coeur/releve.h"
#include "cibles/bibliotheque.h"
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

    // Ce que les choix décident, dans l'ordre des commandes. Un refus reste dit jusqu'au prochain choix.
    // Le fichier choisi devient la référence ; plusieurs font apprendre au travailleur la cible nommée.
    void charger(const juce::File& fichier);
    void apprendre(const juce::Array<juce::File>& fichiers, const std::string& nomCible);
    // La piste apprise, gardée dans la bibliothèque sous ce nom.
    void garder(const std::string& nomCible);
    void viserSideChain();
    // La cible de ce rang dans la liste (celui de bibliotheque().cibles), visée.
    void choisirCible(int rang);
    // Relit le dossier de la bibliothèque et refait la liste.
    void relireBibliotheque();

    // À chaque rafraîchissement : ce qui est possible, la cible visée dans la liste, la bibliothèque relue
    // quand le travailleur vient d'y écrire.
    void actualiser(const Releve& releve, bool sideChainBranche);

    const std::string& erreur() const { return derniereErreur; }
    const std::string& note() const { return derniereNote; }
    const Bibliotheque& bibliotheque() const { return lue; }

    juce::TextButton& boutonCharger() { return boutonChoisir; }
    juce::TextButton& boutonGarderCible() { return boutonGarder; }
    juce::TextButton& boutonViserSideChain() { return boutonSideChain; }
    juce::ComboBox& listeCibles() { return liste; }
    juce::TextButton& boutonEffacer() { return boutonOublier; }
    Interrupteur& interrupteur() { return viser; }

private:
    // La liste relit la bibliothèque chaque fois qu'on l'ouvre : un fichier copié à la main s'y voit.
    struct Liste : juce::ComboBox {
        std::function<void()> avantOuverture;
        void showPopup() override;
    };

    void choisirFichiers();
    // Demande un nom sans bloquer la fenêtre, puis fait suite avec.
    void demanderNom(const juce::String& titre, const juce::String& nomPropose, std::function<void(std::string)> suite);
    void remplirListe();

    MatchProcessor& processeur;
    juce::TextButton boutonChoisir, boutonGarder, boutonSideChain, boutonOublier;
    Liste liste;
    Interrupteur viser;
    std::unique_ptr<juce::FileChooser> choix;
    std::unique_ptr<juce::AlertWindow> dialogue;
    Bibliotheque lue;
    std::string derniereErreur, derniereNote;
    std::string messageVu; // le dernier message du travailleur, pour relire la bibliothèque après lui

    JUCE_DECLARE_NON_COPYABLE(CommandesReference)
};

} // namespace talve
