#include "editeur/commandes_reference.h"

#include "editeur/textes.h"
#include "editeur/textes_bulles.h"
#include "processeur/match_processor.h"
#include "processeur/parametres.h"

namespace talve {

namespace {
// En unités du dessin, dans la boîte des commandes.
const juce::Rectangle<int> boiteChoisir{0, 0, 176, 28}, boiteViser{184, 0, 194, 28}, boiteOublier{386, 0, 174, 28};
const char* const motifsFichiers = "*.wav;*.wave;*.aif;*.aiff";
} // namespace

CommandesReference::CommandesReference(MatchProcessor& p)
    : processeur(p), viser(*p.parametres.getParameter(idParametre::reference), etiquette::viserReference)
{
    boutonChoisir.setButtonText(utf8(etiquette::chargerReference.ecrits));
    boutonChoisir.setTitle(utf8(etiquette::chargerReference.dits));
    boutonChoisir.setTooltip(utf8(texteBulle::chargerReference));
    boutonChoisir.onClick = [this] { choisir(); };
    boutonOublier.setButtonText(utf8(etiquette::effacerReference.ecrits));
    boutonOublier.setTitle(utf8(etiquette::effacerReference.dits));
    boutonOublier.setTooltip(utf8(texteBulle::effacerReference));
    boutonOublier.onClick = [this] {
        derniereErreur.clear();
        processeur.effacerReference();
    };
    viser.setTooltip(utf8(texteBulle::viserReference));
    int rang = 0;
    for (auto* enfant : std::initializer_list<juce::Component*>{&boutonChoisir, &viser, &boutonOublier}) {
        addAndMakeVisible(enfant);
        enfant->setExplicitFocusOrder(++rang);
    }
}

CommandesReference::~CommandesReference() = default;

void CommandesReference::resized()
{
    boutonChoisir.setBounds(boiteChoisir);
    viser.setBounds(boiteViser);
    boutonOublier.setBounds(boiteOublier);
}

std::unique_ptr<juce::AccessibilityHandler> CommandesReference::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::ignored);
}

void CommandesReference::choisir()
{
    // Le choix ne bloque pas la fenêtre ; une fenêtre refermée entre-temps emporte le choix avec elle.
    choix = std::make_unique<juce::FileChooser>(utf8(etiquette::chargerReference.dits), juce::File(), motifsFichiers);
    choix->launchAsync(juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                       [this](const juce::FileChooser& c) {
                           if (c.getResult() != juce::File())
                               charger(c.getResult());
                       });
}

void CommandesReference::charger(const juce::File& fichier) { derniereErreur = processeur.chargerReference(fichier); }

} // namespace talve
