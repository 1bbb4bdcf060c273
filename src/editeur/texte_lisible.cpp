/*
 * Gives drawn content a voice for screen readers, in two forms. TexteLisible is a single line that
 * paints itself and exposes its text as both title and read-only value; accesCarte wraps a drawn
 * card as an image whose description comes from a callback. Neither handler stores a copy of the
 * text: they ask the component or the callback at each request. changer must therefore store the
 * new text before it notifies, or a client reading at once would get the old one.
 */
#include "editeur/texte_lisible.h"

namespace talve {

namespace {
// Une ligne au plus, resserrée jusqu'à 80 % de sa largeur avant d'être coupée d'une ellipse.
constexpr float compressionMinimale = 0.8f;
// Le crochet d'un « J » dépasse à gauche de la boîte du texte.
constexpr int debord = 4;

class Acces : public juce::AccessibilityHandler {
public:
    // The value interface goes to the base constructor, which runs before ligne is set, so it is
    // built from the parameter l and not from the member.
    explicit Acces(TexteLisible& l)
        : AccessibilityHandler(l, juce::AccessibilityRole::staticText, {}, {std::make_unique<Valeur>(l)}), ligne(l)
    {
    }

    juce::String getTitle() const override { return ligne.texte(); }

private:
    class Valeur : public juce::AccessibilityTextValueInterface {
    public:
        explicit Valeur(TexteLisible& l) : ligne(l) {}
        bool isReadOnly() const override { return true; }
        juce::String getCurrentValueAsString() const override { return ligne.texte(); }
        // Does nothing, in line with isReadOnly: a client cannot edit the line.
        void setValueAsString(const juce::String&) override {}

    private:
        TexteLisible& ligne;
    };

    TexteLisible& ligne;
};

class AccesCarte : public juce::AccessibilityHandler {
public:
    // Holds references to the card, so the handler must not outlive it, nor anything the callback
    // captures.
    AccesCarte(juce::SettableTooltipClient& bulle, juce::Component& c, std::function<juce::String()> dire)
        : AccessibilityHandler(c, juce::AccessibilityRole::image), carte(bulle), description(std::move(dire))
    {
    }

    juce::String getDescription() const override { return description(); }
    juce::String getHelp() const override { return carte.getTooltip(); }

private:
    juce::SettableTooltipClient& carte;
    std::function<juce::String()> description;
};
} // namespace

TexteLisible::TexteLisible(juce::Font p) : police(std::move(p))
{
    // La ligne se lit, elle ne se clique pas : la souris passe au contenu.
    setInterceptsMouseClicks(false, false);
}

TexteLisible::~TexteLisible() = default;

// paint takes the same margin off again, so the text lands exactly in boite. A box of 100 by 20 at
// (10, 10) gives bounds of 108 by 28 at (6, 6), and the text area is again 100 by 20.
void TexteLisible::placer(juce::Rectangle<int> boite) { setBounds(boite.expanded(debord)); }

bool TexteLisible::changer(const juce::String& nouveau)
{
    // An unchanged text causes neither a repaint nor an announcement, so callers can pass the
    // current text at every refresh.
    if (nouveau == contenu)
        return false;
    contenu = nouveau;
    // The handler can be null, for instance while the component is not in a window; the text is
    // still stored and painted. Both events are sent because the text serves as title and as
    // value.
    if (auto* acces = getAccessibilityHandler()) {
        acces->notifyAccessibilityEvent(juce::AccessibilityEvent::titleChanged);
        acces->notifyAccessibilityEvent(juce::AccessibilityEvent::valueChanged);
    }
    repaint();
    return true;
}

void TexteLisible::colorer(juce::Colour c)
{
    if (c == couleur)
        return;
    couleur = c;
    repaint();
}

void TexteLisible::paint(juce::Graphics& g)
{
    g.setColour(couleur);
    g.setFont(police);
    g.drawFittedText(contenu, getLocalBounds().reduced(debord), juce::Justification::centredLeft, 1,
                     compressionMinimale);
}

std::unique_ptr<juce::AccessibilityHandler> TexteLisible::createAccessibilityHandler()
{
    return std::make_unique<Acces>(*this);
}

std::unique_ptr<juce::AccessibilityHandler> accesCarte(juce::SettableTooltipClient& carte, juce::Component& composant,
                                                       std::function<juce::String()> description)
{
    return std::make_unique<AccesCarte>(carte, composant, std::move(description));
}

} // namespace talve
