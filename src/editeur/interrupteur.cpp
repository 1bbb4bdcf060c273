/*
 * A two-state button bound to a parameter, operated by mouse, keyboard or screen reader. These
 * routes meet in basculer, which writes the parameter and leaves actif alone; the attachment's
 * callback then updates actif, tells accessibility and repaints. A change made by the host takes
 * the same return path, so the display follows the parameter whatever moved it.
 */
#include "editeur/interrupteur.h"

#include <algorithm>

#include "editeur/look.h"
#include "editeur/outils_dessin.h"
#include "editeur/polices.h"

namespace talve {

namespace {
constexpr float seuilActif = 0.5f;
constexpr float hauteurTexte = 12.0f;
// Voyant de 9 de diamètre, centré à 19,5 du bord gauche ; le texte commence après lui.
constexpr float voyantX = 15.0f, diametreVoyant = 9.0f;
// The text box ends half a pixel before the right edge: at a width of 112 it is 89 wide and runs
// from 22.5 to 111.5.
constexpr float texteX = 22.5f, texteReserve = 23.0f;

// Exposes the button as a toggle. Press and toggle lead to the same action, since assistive tools
// may send either one.
class Acces : public juce::AccessibilityHandler {
public:
    explicit Acces(Interrupteur& i)
        : AccessibilityHandler(i, juce::AccessibilityRole::toggleButton,
                               juce::AccessibilityActions()
                                   .addAction(juce::AccessibilityActionType::press, [&i] { i.basculer(); })
                                   .addAction(juce::AccessibilityActionType::toggle, [&i] { i.basculer(); })),
          interrupteur(i)
    {
    }

    juce::AccessibleState getCurrentState() const override
    {
        const auto etat = AccessibilityHandler::getCurrentState().withCheckable();
        return interrupteur.estActif() ? etat.withChecked() : etat;
    }

    juce::String getHelp() const override { return interrupteur.getTooltip(); }

private:
    Interrupteur& interrupteur;
};
}

// The callback receives the value in the parameter's own units, hence the threshold at 0.5. The
// handler can be null, for instance while the component is in no window. The final
// sendInitialUpdate runs the callback once, so actif matches the parameter before any change
// arrives.
Interrupteur::Interrupteur(juce::RangedAudioParameter& parametre, const etiquette::Mots& nom)
    : attache(parametre, [this](float v) {
          actif = v > seuilActif;
          if (auto* acces = getAccessibilityHandler())
              acces->notifyAccessibilityEvent(juce::AccessibilityEvent::valueChanged);
          repaint();
      }),
      mots(nom)
{
    setTitle(juce::String::fromUTF8(mots.dits));
    setWantsKeyboardFocus(true);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    attache.sendInitialUpdate();
}

Interrupteur::~Interrupteur() = default;

// A complete gesture opens, writes and closes in one go, so the host sees a single edit.
void Interrupteur::basculer() { attache.setValueAsCompleteGesture(actif ? 0.0f : 1.0f); }

void Interrupteur::mouseDown(const juce::MouseEvent&) { basculer(); }

// Space and return are consumed; with a modifier held, or for another key, false lets the event
// travel on to the parent.
bool Interrupteur::keyPressed(const juce::KeyPress& touche)
{
    const int code = touche.getKeyCode();
    const bool sansModificateur = !touche.getModifiers().isAnyModifierKeyDown();
    if ((code == juce::KeyPress::spaceKey || code == juce::KeyPress::returnKey) && sansModificateur) {
        basculer();
        return true;
    }
    return false;
}

// The focus ring is part of paint, so gaining or losing focus needs a repaint.
void Interrupteur::focusGained(FocusChangeType) { repaint(); }
void Interrupteur::focusLost(FocusChangeType) { repaint(); }

std::unique_ptr<juce::AccessibilityHandler> Interrupteur::createAccessibilityHandler()
{
    return std::make_unique<Acces>(*this);
}

void Interrupteur::paint(juce::Graphics& g)
{
    const auto& p = paletteDe(*this);
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    dessinerFondBouton(g, w, h, actif ? p.boutonEnfonce : p.bouton, actif ? p.rose : p.boutonContour);

    g.setColour(actif ? p.rose : p.texteDiscret);
    g.fillEllipse(voyantX, h / 2 - diametreVoyant / 2, diametreVoyant, diametreVoyant);

    g.setColour(actif ? p.texte : p.texteDoux);
    g.setFont(policeTitre(hauteurTexte));
    // Under a width of 23 the box would turn negative; it is held at 0.
    g.drawText(juce::String::fromUTF8(mots.ecrits), juce::Rectangle<float>(texteX, 0.5f, std::max(0.0f, w - texteReserve), h - 1.0f),
               juce::Justification::centred, true);
    // Drawn last, over the background and text, and for this component's own focus.
    if (hasKeyboardFocus(false))
        dessinerFocusBouton(g, p, w, h);
}

} // namespace talve
