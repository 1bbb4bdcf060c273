/*
 * Stateless drawing helpers shared by the editor's components. The dessiner functions set their
 * own colours and leave the last one active in the Graphics, whereas traitPointille fills with the
 * current colour, so setColour must come before it. Button, button focus and card outlines start
 * from the same inset frame.
 */
#include "editeur/outils_dessin.h"

#include <algorithm>
#include <cmath>

namespace talve {

namespace {
constexpr float maxOctet = 255.0f;
constexpr float milieuAccent = 0.5f;
constexpr float arrondiBouton = 11.0f;
constexpr float traitBouton = 1.2f;
constexpr float arrondiCarte = 14.0f;
constexpr float traitCarte = 1.0f;
constexpr int nbLongueursTirets = 2;
constexpr juce::uint8 alphaFocus = 128;
constexpr float retraitFocus = 3.0f, traitFocus = 1.5f;

// Rentré d'un demi-pixel, pour qu'un trait fin tombe sur les pixels.
juce::Rectangle<float> cadreInterieur(float largeur, float hauteur)
{
    // A 1-wide line centred on 0.5 covers the pixel from 0 to 1. The max keeps an empty component
    // from giving a negative size.
    return {0.5f, 0.5f, std::max(0.0f, largeur - 1.0f), std::max(0.0f, hauteur - 1.0f)};
}

// True from the first line or curve; a path of bare start points and closings has nothing to dash.
bool aUnSegment(const juce::Path& chemin)
{
    juce::Path::Iterator it(chemin);
    while (it.next())
        if (it.elementType != juce::Path::Iterator::startNewSubPath
            && it.elementType != juce::Path::Iterator::closePath)
            return true;
    return false;
}
}

juce::Colour avecAlpha(juce::Colour couleur, float a)
{
    // Clamped before the conversion, since 1.2 would give 306 and wrap to 50 in 8 bits. An alpha
    // of 0.16 gives 40.8, rounded to 41.
    return couleur.withAlpha(static_cast<juce::uint8>(juce::roundToInt(juce::jlimit(0.0f, 1.0f, a) * maxOctet)));
}

void traitPointille(juce::Graphics& g, const juce::Path& chemin, float epaisseur, float tiret, float espace)
{
    if (g.getClipBounds().isEmpty() || !aUnSegment(chemin))
        return;
    const float motif[nbLongueursTirets] = {tiret, espace};
    juce::Path tirets;
    juce::PathStrokeType(epaisseur, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createDashedStroke(tirets, chemin, motif, nbLongueursTirets);
    // createDashedStroke returns the outline of the dashes at their final thickness, hence a fill
    // and not a stroke.
    g.fillPath(tirets);
}

juce::Colour couleurGrille(const Palette& p, float a)
{
    // The product may exceed 1; avecAlpha then limits it to opaque.
    return avecAlpha(p.grille, a * p.forceGrille);
}

juce::ColourGradient degradeAccent(const Palette& p, juce::Point<float> p1, juce::Point<float> p2)
{
    juce::ColourGradient degrade(p.rose, p1, p.vert, p2, false);
    degrade.addColour(milieuAccent, p.bleu);
    return degrade;
}

juce::Point<float> pointSurCercle(juce::Point<float> centre, float angleDegres, float rayon)
{
    const float a = juce::degreesToRadians(angleDegres);
    // The cosine is subtracted because y grows downwards: around (40, 40) with radius 36, 0
    // degrees gives (40, 4) and 90 gives (76, 40).
    return {centre.x + std::sin(a) * rayon, centre.y - std::cos(a) * rayon};
}

void dessinerFondBouton(juce::Graphics& g, float largeur, float hauteur, juce::Colour fond, juce::Colour contour)
{
    const auto r = cadreInterieur(largeur, hauteur);
    g.setColour(fond);
    g.fillRoundedRectangle(r, arrondiBouton);
    g.setColour(contour);
    g.drawRoundedRectangle(r, arrondiBouton, traitBouton);
}

juce::Colour couleurFocus(const Palette& p) { return p.bleu.withAlpha(alphaFocus); }

void dessinerFocus(juce::Graphics& g, const Palette& p, juce::Rectangle<float> cadre, float arrondi)
{
    g.setColour(couleurFocus(p));
    // The corner radius shrinks by the same 3 as the frame, 11 becoming 8 for buttons, so the ring
    // stays parallel to the outline.
    g.drawRoundedRectangle(cadre.reduced(retraitFocus), std::max(0.0f, arrondi - retraitFocus), traitFocus);
}

void dessinerFocusBouton(juce::Graphics& g, const Palette& p, float largeur, float hauteur)
{
    dessinerFocus(g, p, cadreInterieur(largeur, hauteur), arrondiBouton);
}

void dessinerCarte(juce::Graphics& g, const Palette& p, float largeur, float hauteur)
{
    g.setColour(p.carte);
    // The fill reaches the component's edges, and the inset border is then drawn over its
    // outermost pixel.
    g.fillRoundedRectangle(0.0f, 0.0f, largeur, hauteur, arrondiCarte);
    g.setColour(p.bordure);
    g.drawRoundedRectangle(cadreInterieur(largeur, hauteur), arrondiCarte, traitCarte);
}

} // namespace talve
