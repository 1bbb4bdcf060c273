/*
 * Turns mouse, wheel, keyboard and screen reader input into changes of one parameter, and paints
 * its value as a dial. Input goes out through the attachment, and its callback is where valeur is
 * updated and a repaint requested. envoyer sends one complete gesture, while a drag holds a single
 * gesture open from mouseDown to mouseUp and accumulates in valeurGlisse. The glisse flag means
 * that a gesture is open, and other input handlers test it so as not to nest a second one.
 */
#include "editeur/molette.h"

#include <algorithm>
#include <cmath>

#include "editeur/look.h"
#include "editeur/outils_dessin.h"
#include "editeur/polices.h"
#include "editeur/textes_etiquettes.h"
#include "moteur/quantite.h"
#include "processeur/parametres.h"

namespace talve {

namespace {
constexpr float valeurMin = 0.0f;
constexpr float valeurMax = amountMaxPourcent;
constexpr float valeurDefaut = amountDefautPourcent;
// Smaller differences are treated as no change, so they open no gesture in the host.
constexpr float ecartMinimal = 0.0001f;

// Glisser : pourcent par unité vers le haut ; molette de souris : pourcent par unité de delta.
constexpr float pasGlisse = 1.0f, pasGlisseFin = 0.2f;
// A wheel delta of 0.1 moves the value by 2.5 percent, or by 0.5 with Shift.
constexpr float pasRoue = 25.0f, pasRoueFin = 5.0f;
constexpr float pasTouche = 1.0f, pasToucheGrand = 10.0f;

// Course de 270° dans le sens horaire depuis midi : 0 % à −135°, 100 % en haut, 200 % à +135°.
constexpr float angleDebut = -135.0f;
constexpr float course = 270.0f;
// With a maximum of 200, this hides the coloured arc up to 0.4 percent, where its round ends would
// still show as a dot.
constexpr float fractionVisible = 0.002f;

constexpr float diametreCorps = 60.0f;
// Also used for the arc's gradient: its outer edge is at 36 + 2.25 = 38.25, just inside this
// half-width.
constexpr float demiDegrade = 39.0f;
constexpr float traitAnneau = 1.0f;
constexpr float rayonPiste = 36.0f;
constexpr float traitPiste = 4.5f;
constexpr float repereInterieur = 31.5f, repereExterieur = 40.0f, traitRepere = 1.4f;
constexpr float diametrePointeur = 6.0f;
// The ring's radius of 33 places it between the body, of radius 30, and the track, whose inner
// edge is at 33.75.
constexpr float diametreFocus = 66.0f;
constexpr float hauteurValeur = 15.0f, hauteurEtiquette = 8.5f;
// Boîtes des textes, relatives au centre.
const juce::Rectangle<float> boiteValeur{-34.0f, -13.0f, 68.0f, 18.0f};
const juce::Rectangle<float> boiteEtiquette{-34.0f, 5.0f, 68.0f, 12.0f};

// JUCE measures these angles clockwise from midday, the same convention as pointSurCercle, so arc
// ends and pointer line up.
juce::Path arc(juce::Point<float> centre, float depuisDegres, float jusquaDegres)
{
    juce::Path p;
    p.addCentredArc(centre.x, centre.y, rayonPiste, rayonPiste, 0.0f, juce::degreesToRadians(depuisDegres),
                    juce::degreesToRadians(jusquaDegres), true);
    return p;
}

juce::Rectangle<float> disque(juce::Point<float> centre, float diametre)
{
    return juce::Rectangle<float>(diametre, diametre).withCentre(centre);
}

// Les lecteurs d'écran montent et descendent la valeur du pas de la plage, celui des flèches du clavier.
class Acces : public juce::AccessibilityHandler {
public:
    explicit Acces(Molette& m)
        : AccessibilityHandler(m, juce::AccessibilityRole::slider, {}, {std::make_unique<Valeur>(m)}), molette(m)
    {
    }

    juce::String getHelp() const override { return molette.getTooltip(); }

private:
    class Valeur : public juce::AccessibilityValueInterface {
    public:
        explicit Valeur(Molette& m) : molette(m) {}
        bool isReadOnly() const override { return false; }
        double getCurrentValue() const override { return molette.valeurAffichee(); }
        juce::String getCurrentValueAsString() const override { return texteAmount(molette.valeurAffichee()); }
        // Going through envoyer gives screen reader input the same clamping and complete gesture
        // as the keys.
        void setValue(double v) override { molette.envoyer(static_cast<float>(v)); }
        void setValueAsString(const juce::String& texte) override { molette.envoyer(amountDepuisTexte(texte)); }
        AccessibleValueRange getRange() const override { return {{valeurMin, valeurMax}, pasTouche}; }

    private:
        Molette& molette;
    };

    Molette& molette;
};
}

Molette::Molette(juce::RangedAudioParameter& parametre)
    : attache(parametre, [this](float v) {
          // Stored before the notification, because a reader that reacts by asking for the value
          // gets it from valeur.
          valeur = v;
          // There is no handler while the component is not in a window, as during the first update
          // from the constructor.
          if (auto* acces = getAccessibilityHandler())
              acces->notifyAccessibilityEvent(juce::AccessibilityEvent::valueChanged);
          repaint();
      })
{
    setTitle(etiquette::amount.dits);
    setWantsKeyboardFocus(true);
    setMouseCursor(juce::MouseCursor::UpDownResizeCursor);
    // valeur is declared after attache, so its initialiser runs later and would overwrite a value
    // received any earlier than this body.
    attache.sendInitialUpdate();
}

Molette::~Molette() = default;

void Molette::envoyer(float v)
{
    v = juce::jlimit(valeurMin, valeurMax, v);
    // Clamping comes first, so pressing up at 200 gives 201, then 200 again, and nothing is sent.
    if (std::abs(v - valeur) > ecartMinimal)
        attache.setValueAsCompleteGesture(v);
}

void Molette::mouseEnter(const juce::MouseEvent&)
{
    survole = true;
    repaint();
}

void Molette::mouseExit(const juce::MouseEvent&)
{
    survole = false;
    repaint();
}

void Molette::mouseDown(const juce::MouseEvent& e)
{
    // Alt resets with a complete gesture and leaves glisse false, so the drag and release that
    // follow have no gesture to touch.
    if (e.mods.isAltDown()) {
        envoyer(valeurDefaut);
        return;
    }
    // The drag has its own running value, so fine steps still add up if the parameter rounds what
    // it receives.
    valeurGlisse = valeur;
    dernierY = e.position.y;
    attache.beginGesture();
    glisse = true;
}

void Molette::mouseDrag(const juce::MouseEvent& e)
{
    if (!glisse)
        return;
    // Relatif et borné à chaque pas : au-delà d'une butée, revenir en arrière repart aussitôt.
    const float pas = e.mods.isShiftDown() ? pasGlisseFin : pasGlisse;
    // y grows downwards, so moving up is positive: from 50, a move of 20 units up gives 70, or 54
    // with Shift.
    valeurGlisse = juce::jlimit(valeurMin, valeurMax, (dernierY - e.position.y) * pas + valeurGlisse);
    // Moving the reference each time makes Shift pressed during a drag act only on the movement
    // after it.
    dernierY = e.position.y;
    attache.setValueAsPartOfGesture(valeurGlisse);
}

void Molette::mouseUp(const juce::MouseEvent&)
{
    if (glisse)
        attache.endGesture();
    glisse = false;
    repaint();
}

void Molette::mouseDoubleClick(const juce::MouseEvent&)
{
    // Le second appui a déjà ouvert un geste : on y remet 50, et un glisser qui suit part de là.
    if (glisse) {
        // The open gesture is reused, since envoyer would begin another inside it. Without this
        // reset the next mouseDrag would resume from the old value.
        valeurGlisse = valeurDefaut;
        attache.setValueAsPartOfGesture(valeurDefaut);
        return;
    }
    envoyer(valeurDefaut);
}

void Molette::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& roue)
{
    // A wheel step is a complete gesture of its own and would begin and end inside the one held by
    // the drag.
    if (glisse)
        return;
    float d = roue.deltaY * (e.mods.isShiftDown() ? pasRoueFin : pasRoue);
    // Undoes the system's inverted scrolling, so the dial follows the physical direction of the
    // wheel.
    if (roue.isReversed)
        d = -d;
    if (std::abs(d) > ecartMinimal)
        envoyer(valeur + d);
}

bool Molette::keyPressed(const juce::KeyPress& touche)
{
    // Shift enlarges the step here, whereas it refines it for dragging and the wheel.
    const float pas = touche.getModifiers().isShiftDown() ? pasToucheGrand : pasTouche;
    const int code = touche.getKeyCode();
    if (code == juce::KeyPress::leftKey || code == juce::KeyPress::downKey) {
        envoyer(valeur - pas);
        // The key counts as handled even at an end stop where nothing was sent, so it does not
        // move on to a parent.
        return true;
    }
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey) {
        envoyer(valeur + pas);
        return true;
    }
    return false;
}

void Molette::focusGained(FocusChangeType) { repaint(); }
void Molette::focusLost(FocusChangeType) { repaint(); }

std::unique_ptr<juce::AccessibilityHandler> Molette::createAccessibilityHandler()
{
    return std::make_unique<Acces>(*this);
}

void Molette::paint(juce::Graphics& g)
{
    const auto& p = paletteDe(*this);
    const auto centre = getLocalBounds().toFloat().getCentre();
    const float fraction = juce::jlimit(0.0f, 1.0f, valeur / valeurMax);
    // For 50 out of 200 the fraction is 0.25, which gives 0.25 × 270 − 135 = −67.5 degrees.
    const float angle = fraction * course + angleDebut;
    const juce::PathStrokeType traitArc(traitPiste, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    const auto corps = disque(centre, diametreCorps);
    g.setGradientFill(juce::ColourGradient(p.moletteHaut, centre.x, centre.y - demiDegrade, p.moletteBas, centre.x,
                                           centre.y + demiDegrade, false));
    g.fillEllipse(corps);
    g.setColour(survole || glisse ? p.contourSurvol : p.contour);
    g.drawEllipse(corps, traitAnneau);

    g.setColour(p.glissiere);
    g.strokePath(arc(centre, angleDebut, angleDebut + course), traitArc);
    if (fraction > fractionVisible) {
        g.setGradientFill(degradeAccent(p, {centre.x - demiDegrade, centre.y}, {centre.x + demiDegrade, centre.y}));
        g.strokePath(arc(centre, angleDebut, angle), traitArc);
    }

    g.setColour(p.texteDiscret);
    g.drawLine(centre.x, centre.y - repereInterieur, centre.x, centre.y - repereExterieur, traitRepere);
    g.setColour(p.texte);
    // Drawn after the arc, at its angle and radius, so the dot covers the arc's end.
    g.fillEllipse(disque(pointSurCercle(centre, angle, rayonPiste), diametrePointeur));

    g.setFont(policeChiffres(hauteurValeur));
    g.drawText(texteAmount(valeur), boiteValeur + centre, juce::Justification::centred,
               false);
    g.setColour(p.texteDiscret);
    g.setFont(policeTitre(hauteurEtiquette));
    g.drawText(etiquette::amount.ecrits, boiteEtiquette + centre, juce::Justification::centred, false);

    if (hasKeyboardFocus(false)) {
        g.setColour(couleurFocus(p));
        g.drawEllipse(disque(centre, diametreFocus), traitAnneau);
    }
}

} // namespace talve
