/*
 * Draws a legend row from left to right in a Graphics and a palette borrowed by reference, so the
 * object must not outlive either. article and zone each draw a sample at the current x, then call
 * ecrire, which writes the text and moves x past it. The order of calls is thus the order on
 * screen.
 */
#include "editeur/legende_spectre.h"

#include "editeur/outils_dessin.h"
#include "editeur/polices.h"

namespace talve {

namespace {
using Rf = juce::Rectangle<float>;

constexpr float hauteurLegende = 11.5f;
constexpr float yEchantillon = 17.0f, longueurEchantillon = 18.0f;
constexpr float traitEchantillon = 2.0f, traitEchantillonPointille = 1.6f, tiretEchantillon = 5.0f,
                espaceEchantillon = 3.0f;
constexpr float decalageTexteLegende = 24.0f, espaceApresTexte = 18.0f;
constexpr float yTexteLegende = 9.0f, largeurTexteLegende = 200.0f, hauteurTexteLegende = 16.0f;
const Rf caseZone{0, 11, 18, 12};
constexpr float arrondiCaseZone = 2.0f, alphaCaseZone = 0.16f;
} // namespace

LegendeSpectre::LegendeSpectre(juce::Graphics& graphique, const Palette& palette, float depart)
    : g(graphique), p(palette), x(depart)
{
    g.setFont(policeSimple(hauteurLegende));
}

void LegendeSpectre::article(juce::Colour c, const juce::String& texte, bool pointille)
{
    juce::Path trait;
    trait.startNewSubPath(x, yEchantillon);
    trait.lineTo(x + longueurEchantillon, yEchantillon);
    g.setColour(c);
    if (pointille)
        traitPointille(g, trait, traitEchantillonPointille, tiretEchantillon, espaceEchantillon);
    else
        g.strokePath(trait, juce::PathStrokeType(traitEchantillon, juce::PathStrokeType::mitered,
                                                 juce::PathStrokeType::butt));
    ecrire(texte);
}

void LegendeSpectre::zone(const juce::String& texte)
{
    g.setColour(avecAlpha(p.rose, alphaCaseZone * p.forceZone));
    g.fillRoundedRectangle(caseZone.withX(x), arrondiCaseZone);
    ecrire(texte);
}

void LegendeSpectre::ecrire(const juce::String& texte)
{
    g.setColour(p.texteDoux);
    g.drawText(texte, Rf{x + decalageTexteLegende, yTexteLegende, largeurTexteLegende, hauteurTexteLegende},
               juce::Justification::centredLeft, true);
    // The advance is the measured text width plus 24 and 18, so a text 50 wide moves x by 92. The
    // measure uses the font set in the constructor; another font set on g between two items would
    // change the spacing.
    x += g.getCurrentFont().getStringWidthFloat(texte) + decalageTexteLegende + espaceApresTexte;
}

} // namespace talve
