#include "editeur/legende.h"

#include "editeur/outils_dessin.h"
#include "editeur/polices.h"

namespace talve {

namespace {
using Rf = juce::Rectangle<float>;

constexpr float hauteurLegende = 11.5f;
constexpr float longueurEchantillon = 18.0f;
constexpr float traitEchantillon = 2.0f, traitEchantillonPointille = 1.6f, tiretEchantillon = 5.0f,
                espaceEchantillon = 3.0f;
constexpr float decalageTexteLegende = 24.0f, espaceApresTexte = 18.0f;
constexpr float largeurTexteLegende = 200.0f, hauteurTexteLegende = 16.0f;
constexpr float largeurCase = 18.0f, hauteurCase = 12.0f;
// Les cases marquent zone et cœur dans le rapport du tracé (0,045 par-dessus 0,035) : le cœur y est peint
// par-dessus la zone.
constexpr float arrondiCaseZone = 2.0f, alphaCaseZone = 0.16f, alphaCaseCoeur = 0.21f;
} // namespace

Legende::Legende(juce::Graphics& graphique, const Palette& palette, float depart, float milieu)
    : g(graphique), p(palette), x(depart), y(milieu), finTexte(depart)
{
    g.setFont(policeSimple(hauteurLegende));
}

juce::Path Legende::trait() const
{
    juce::Path t;
    t.startNewSubPath(x, y);
    t.lineTo(x + longueurEchantillon, y);
    return t;
}

void Legende::article(juce::Colour c, const juce::String& texte, bool pointille)
{
    g.setColour(c);
    if (pointille)
        traitPointille(g, trait(), traitEchantillonPointille, tiretEchantillon, espaceEchantillon);
    else
        g.strokePath(trait(), juce::PathStrokeType(traitEchantillon, juce::PathStrokeType::mitered,
                                                   juce::PathStrokeType::butt));
    ecrire(texte);
}

void Legende::articleDegrade(const juce::String& texte)
{
    g.setGradientFill(degradeAccent(p, {x, y}, {x + longueurEchantillon, y}));
    g.strokePath(trait(), juce::PathStrokeType(traitEchantillon, juce::PathStrokeType::mitered,
                                               juce::PathStrokeType::butt));
    ecrire(texte);
}

void Legende::zone(const juce::String& texte, bool coeur)
{
    const Rf boite{x, y - hauteurCase / 2, largeurCase, hauteurCase};
    g.setColour(avecAlpha(p.rose, alphaCaseZone * p.forceZone));
    g.fillRoundedRectangle(boite, arrondiCaseZone);
    if (coeur) {
        g.setColour(avecAlpha(p.rose, alphaCaseCoeur * p.forceZone));
        g.fillRoundedRectangle(boite, arrondiCaseZone);
    }
    ecrire(texte);
}

void Legende::ecrire(const juce::String& texte)
{
    g.setColour(p.texteDoux);
    g.drawText(texte, Rf{x + decalageTexteLegende, y - hauteurTexteLegende / 2, largeurTexteLegende, hauteurTexteLegende},
               juce::Justification::centredLeft, true);
    finTexte = x + decalageTexteLegende + g.getCurrentFont().getStringWidthFloat(texte);
    x = finTexte + espaceApresTexte;
}

} // namespace talve
