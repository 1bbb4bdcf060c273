#include "editeur/contenu.h"

#include <algorithm>
#include <cmath>

#include "editeur/outils_dessin.h"
#include "editeur/polices.h"
#include "editeur/textes.h"
#include "editeur/textes_etiquettes.h"

namespace talve {

namespace {
using Rf = juce::Rectangle<float>;

// En-tête : le logo, une vague qui s'éteint de gauche à droite, puis le titre.
constexpr int pointsLogo = 25;
// logoPulsation is in radians per point: 24 steps of 0.9 give 21.6 radians, about three and a half
// waves. Changing pointsLogo therefore changes the number of waves, not just the smoothness.
constexpr float logoX = 26.0f, logoLargeur = 36.0f, logoY = 46.0f, logoAmplitude = 9.0f, logoPulsation = 0.9f;
constexpr float traitLogo = 2.6f;
const Rf boiteTitre{74, 22, 220, 34};
const Rf boiteSousTitre{226, 25, 380, 30};
constexpr float hauteurTitre = 25.0f, hauteurSousTitre = 13.0f;

// La pastille d'état : son corps, son contour, sa barre de progrès et son point ; son texte est une ligne lisible.
const Rf corpsPastille{576, 22, 320, 34};
// Inset by half a pixel, so the stroke is centred on the outer row of pixels: the body runs from y
// = 22 to 56, the outline from 22.5 to 55.5.
const Rf contourPastille{576.5f, 22.5f, 319, 33};
constexpr float arrondiPastille = 17.0f, traitPastille = 1.1f;
constexpr juce::uint8 alphaContourPastille = 140;
// The bar sits 3 inside the pill: 576 + 3 = 579, 320 − 6 = 314, 34 − 6 = 28. Its radius, half its
// height, is also the pill's less 3, which keeps the two curves parallel.
constexpr float barreX = 579, barreY = 25, barreLargeurMax = 314, barreHauteur = 28, arrondiBarre = 14;
constexpr float alphaBarre = 0.16f;
const Rf pointEtat{590, 35, 8, 8};

// Le bandeau des commandes et ses étiquettes.
const Rf bandeau{24, 496, 872, 88};
const Rf contourBandeau{24.5f, 496.5f, 871, 87};
constexpr float arrondiBandeau = 14.0f, traitBandeau = 1.0f;
constexpr float hauteurEtiquette = 10.5f;
const Rf etiquetteInstrument{46, 504, 230, 16};
const Rf etiquetteCible{302, 504, 190, 16};
const Rf etiquettePente{510, 504, 170, 16};
// Le pied : la promesse, puis la version et le format.
const Rf boitePromesse{26, 628, 360, 14};
const Rf boiteVersion{26, 642, 360, 14};
constexpr float hauteurPied = 11.0f;
} // namespace

void MatchEditor::Contenu::paint(juce::Graphics& g)
{
    g.fillAll(look.palette().fond);
    dessinerEntete(g);
    dessinerEtat(g);
    dessinerBandeau(g);
}

void MatchEditor::Contenu::dessinerEntete(juce::Graphics& g) const
{
    const auto& p = look.palette();
    juce::Path vague;
    for (int i = 0; i < pointsLogo; ++i) {
        const float t = static_cast<float>(i) / (pointsLogo - 1);
        // The amplitude shrinks as t grows: the first point is (26, 46) because sin 0 = 0, the
        // last is (62, 46) because its amplitude is 0. Both ends thus lie on the axis.
        const juce::Point<float> point{logoX + logoLargeur * t,
                                       logoY + logoAmplitude * (1.0f - t) * std::sin(logoPulsation * i)};
        if (i == 0)
            vague.startNewSubPath(point);
        else
            vague.lineTo(point);
    }
    g.setGradientFill(degradeAccent(p, {logoX, logoY}, {logoX + logoLargeur, logoY}));
    g.strokePath(vague, juce::PathStrokeType(traitLogo, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    g.setColour(p.texte);
    g.setFont(policeGrasse(hauteurTitre));
    g.drawText("Talve", boiteTitre, juce::Justification::centredLeft, true);
    g.setColour(p.texteDiscret);
    g.setFont(policeSimple(hauteurSousTitre));
    g.drawText(utf8("un match EQ automatique, calé sur le bruit rose"), boiteSousTitre,
               juce::Justification::centredLeft, true);
}

void MatchEditor::Contenu::dessinerEtat(juce::Graphics& g) const
{
    const auto& p = look.palette();
    g.setColour(p.pastille);
    g.fillRoundedRectangle(corpsPastille, arrondiPastille);
    g.setColour(couleurEtat.withAlpha(alphaContourPastille));
    g.drawRoundedRectangle(contourPastille, arrondiPastille, traitPastille);
    // A negative progress means no bar. The minimum width equals the height, to leave room for the
    // rounded ends: 0.05 gives 15.7, raised to 28, while 0.5 gives 157.
    if (progresEtat >= 0.0f) {
        // Une barre vide reste un rond de la hauteur de la barre.
        const float largeur = std::max(barreHauteur, barreLargeurMax * juce::jlimit(0.0f, 1.0f, progresEtat));
        g.setColour(avecAlpha(couleurEtat, alphaBarre));
        g.fillRoundedRectangle(barreX, barreY, largeur, barreHauteur, arrondiBarre);
    }
    // Drawn after the bar, which starts at x = 579 and would otherwise tint the dot.
    g.setColour(couleurEtat);
    g.fillEllipse(pointEtat);
}

void MatchEditor::Contenu::dessinerBandeau(juce::Graphics& g) const
{
    const auto& p = look.palette();
    g.setGradientFill(juce::ColourGradient(p.bandeauHaut, 0.0f, bandeau.getY(), p.bandeauBas, 0.0f,
                                           bandeau.getBottom(), false));
    g.fillRoundedRectangle(bandeau, arrondiBandeau);
    g.setColour(p.bordure);
    g.drawRoundedRectangle(contourBandeau, arrondiBandeau, traitBandeau);

    g.setColour(p.texteDiscret);
    g.setFont(policeTitre(hauteurEtiquette));
    g.drawText(utf8(etiquette::instrument.ecrits), etiquetteInstrument, juce::Justification::centredLeft, true);
    g.drawText(utf8(etiquette::cible.ecrits), etiquetteCible, juce::Justification::centredLeft, true);
    g.drawText(utf8(etiquette::pente.ecrits), etiquettePente, juce::Justification::centredLeft, true);

    g.setFont(policeSimple(hauteurPied));
    g.drawText(utf8("phase minimale · aucune latence · même volume avec ou sans"), boitePromesse,
               juce::Justification::centredLeft, true);
    g.drawText(version, boiteVersion, juce::Justification::centredLeft, true);
}

} // namespace talve
