#include "editeur/correction.h"

#include <algorithm>
#include <cmath>

#include "editeur/legende.h"
#include "editeur/look.h"
#include "editeur/outils_dessin.h"
#include "editeur/polices.h"
#include "editeur/texte_lisible.h"
#include "editeur/textes.h"
#include "editeur/textes_etiquettes.h"
#include "moteur/courbe.h"
#include "moteur/quantite.h"
#include "vues/valeurs_vues.h"

namespace talve {

namespace {
using Rf = juce::Rectangle<float>;

// Le tracé dans la carte : le titre au-dessus, le zéro au milieu.
constexpr float margeGauche = 40.0f, margeDroite = 16.0f, hautTrace = 28.0f, margeBas = 10.0f;
constexpr float plageNormale = 10.0f, plageLarge = 20.0f;

const Rf boiteTitre{16, 6, 200, 18};
constexpr float hauteurTitre = 11.5f;
// La légende des deux courbes suit le titre ; la ligne des écarts occupe le reste, calée à droite.
constexpr float ecartLegende = 20.0f, ecartEcarts = 16.0f, retraitEcarts = 16.0f, hauteurEcarts = 12.0f;

// Les plafonds, à 100 % et à 200 %.
constexpr float plafond = static_cast<float>(correctionMax), plancher = static_cast<float>(correctionMin);
constexpr float niveauxGrille[] = {static_cast<float>(quantiteMax) * plafond, plafond, 0.0f, plancher,
                                   static_cast<float>(quantiteMax) * plancher};
constexpr float alphaZero = 0.16f, alphaNiveau = 0.06f, alphaFrequence = 0.045f;
constexpr float hauteurGraduation = 11.0f;
const Rf boiteGraduation{6, 0, 30, 14};
constexpr double frequencesGrille[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};

constexpr float traitPleine = 1.1f, tiretPleine = 3.0f, espacePleine = 3.0f;
constexpr juce::uint8 alphaPleine = 204;
constexpr float alphaAire = 0.22f, traitAppliquee = 2.0f;
constexpr int alphaOpaque = 255;

struct Repere {
    Rf trace;
    float plage;

    float zero() const { return trace.getCentreY(); }
    float x(double f) const
    {
        return trace.getX() + static_cast<float>(placeFrequence(f)) * trace.getWidth();
    }
    // Spreads the points evenly over the width. The curves line up with the frequency lines as
    // long as the points follow the same scale as placeFrequence.
    float xPoint(int i) const { return trace.getX() + static_cast<float>(i) / (nbPointsAffichage - 1) * trace.getWidth(); }
    float y(float v) const { return zero() - juce::jlimit(-plage, plage, v) / plage * trace.getHeight() / 2; }
};

// Chaque arrêt du dégradé d'accent, son alpha multiplié par facteur.
juce::ColourGradient degradeAttenue(juce::ColourGradient degrade, float facteur)
{
    for (int k = 0; k < degrade.getNumColours(); ++k) {
        const auto c = degrade.getColour(k);
        degrade.setColour(k, c.withAlpha(static_cast<juce::uint8>(std::min(alphaOpaque, juce::roundToInt(c.getAlpha() * facteur)))));
    }
    return degrade;
}

void dessinerGrille(juce::Graphics& g, const Palette& p, const Repere& r)
{
    const auto t = r.trace;
    g.setFont(policeSimple(hauteurGraduation));
    for (const float v : niveauxGrille) {
        // Without this skip, y would clamp the level and draw +12 on the top edge of a ±10 grid.
        // At ±10, the levels left are +6, 0 and −9; at ±20, the five are drawn.
        if (std::abs(v) > r.plage)
            continue;
        const float y = r.y(v);
        if (t.getWidth() > 0) {
            g.setColour(couleurGrille(p, v == 0.0f ? alphaZero : alphaNiveau));
            // Truncated to a whole pixel so that the line stays one crisp row: 41.2 becomes 41.
            // The label keeps the exact height.
            g.fillRect(t.getX(), std::trunc(y), t.getWidth(), 1.0f);
        }
        g.setColour(p.texteDiscret);
        g.drawText(texteNiveau(v), boiteGraduation.withY(y - boiteGraduation.getHeight() / 2),
                   juce::Justification::centredRight, true);
    }
    if (t.getHeight() <= 0)
        return;
    g.setColour(couleurGrille(p, alphaFrequence));
    for (const double f : frequencesGrille)
        g.fillRect(std::trunc(r.x(f)), t.getY(), 1.0f, t.getHeight());
}

// Builds both curves and the area in one pass. The area starts on the zero line, follows the
// applied curve and returns to zero at the last point, so boosts and cuts are both filled towards
// 0 dB. The caller must have checked courbePresente.
void dessinerCourbes(juce::Graphics& g, const Palette& p, const Repere& r, const Affichage& a)
{
    juce::Path pleine, appliquee, aire;
    aire.startNewSubPath(r.xPoint(0), r.zero());
    for (int i = 0; i < nbPointsAffichage; ++i) {
        const float x = r.xPoint(i);
        const auto k = static_cast<size_t>(i);
        const juce::Point<float> pointPlein{x, r.y(a.courbePleine[k])}, pointApplique{x, r.y(a.courbeAppliquee[k])};
        if (i == 0) {
            pleine.startNewSubPath(pointPlein);
            appliquee.startNewSubPath(pointApplique);
        } else {
            pleine.lineTo(pointPlein);
            appliquee.lineTo(pointApplique);
        }
        aire.lineTo(pointApplique);
    }
    aire.lineTo(r.xPoint(nbPointsAffichage - 1), r.zero());
    aire.closeSubPath();

    // The dashes go first, so the applied curve and its fill lie over them.
    g.setColour(p.texteDiscret.withAlpha(alphaPleine));
    traitPointille(g, pleine, traitPleine, tiretPleine, espacePleine);

    const auto degrade = degradeAccent(p, {r.trace.getX(), r.zero()}, {r.trace.getRight(), r.zero()});
    g.setGradientFill(degradeAttenue(degrade, alphaAire));
    g.fillPath(aire);
    g.setGradientFill(degrade);
    g.strokePath(appliquee, juce::PathStrokeType(traitAppliquee, juce::PathStrokeType::curved,
                                                 juce::PathStrokeType::rounded));
}
}

// The range follows the applied curve alone; a full correction that goes beyond it is drawn
// clamped. A peak of exactly 10 dB keeps ±10, 10.1 dB moves to ±20. With no data or no curve the
// normal range applies, which lets paint draw the grid on its own.
float plageCorrection(const Affichage* a)
{
    if (a == nullptr || !a->courbePresente)
        return plageNormale;
    float plusGrand = 0.0f;
    for (const float v : a->courbeAppliquee)
        plusGrand = std::max(plusGrand, std::abs(v));
    return plusGrand > plageNormale ? plageLarge : plageNormale;
}

juce::String ligneEcarts(const Affichage& a)
{
    const auto n = [](float x) { return texteNombre(x, 1); };
    const auto provenance = a.releve.reference.provenance;
    const char* vise = !viseLaReference(a.releve)              ? "écart à la pente visée"
                       : provenance == Provenance::cible     ? "écart à la cible"
                       : provenance == Provenance::sideChain ? "écart au side-chain"
                                                             : "écart à la référence";
    return utf8(vise) + utf8(", dans le cœur de l'instrument : ") + n(a.ecartAvant) + utf8(" dB → ")
           + n(a.ecartApres) + utf8(" dB  ·  bosses et trous : ") + n(a.bossesAvant) + utf8(" → ")
           + n(a.bossesApres) + " dB";
}

juce::String ligneTitre(const Affichage& a)
{
    const auto& rel = a.releve;
    if (!a.courbePresente || rel.reecoute)
        return {};
    // Sans ligne visée, des écarts mesurés à une ligne à 0 dB ne voudraient rien dire : on le dit.
    if (!rel.dessin.valide || !rel.dessin.aVisee)
        return utf8(viseLaReference(rel) ? "pas de référence visée : aucun écart à mesurer"
                                         : "pas de pente visée : aucun écart à mesurer");
    // The gaps are measured in the instrument's core; if its low bound reaches or passes the high
    // one, that band is empty and the line stays blank.
    return rel.dessin.coeurBas < rel.dessin.coeurHaut ? ligneEcarts(a) : juce::String();
}

Correction::Correction() = default;
Correction::~Correction() = default;

std::unique_ptr<juce::AccessibilityHandler> Correction::createAccessibilityHandler()
{
    // The text is composed when asked for, from the affichage of that moment; before the first
    // actualise the pointer is null and the text empty.
    return accesCarte(*this, *this, [this] { return affichage != nullptr ? ligneTitre(*affichage) : juce::String(); });
}

// Repaints even when the pointer is unchanged: Contenu passes the same address on each refresh and
// rewrites what lies behind it, so comparing pointers would miss the changes.
void Correction::actualise(const Affichage* nouvelAffichage)
{
    affichage = nouvelAffichage;
    repaint();
}

void Correction::paint(juce::Graphics& g)
{
    const float w = static_cast<float>(getWidth()), h = static_cast<float>(getHeight());
    const auto& p = paletteDe(*this);
    const Repere r{{margeGauche, hautTrace, w - margeGauche - margeDroite, h - hautTrace - margeBas},
                   plageCorrection(affichage)};
    dessinerCarte(g, p, w, h);
    g.setColour(p.texte);
    g.setFont(policeTitre(hauteurTitre));
    g.drawText(etiquette::correction.ecrits, boiteTitre, juce::Justification::centredLeft, true);
    const float finTitre = boiteTitre.getX() + g.getCurrentFont().getStringWidthFloat(etiquette::correction.ecrits);
    dessinerGrille(g, p, r);
    if (affichage == nullptr || !affichage->courbePresente)
        return;

    Legende legende(g, p, finTitre + ecartLegende, boiteTitre.getCentreY());
    legende.articleDegrade(utf8("appliquée"));
    legende.article(p.texteDiscret.withAlpha(alphaPleine), utf8("à 100 %"), true);
    const auto ligne = ligneTitre(*affichage);
    if (ligne.isNotEmpty()) {
        const float gauche = legende.fin() + ecartEcarts;
        g.setColour(p.texteDoux);
        g.setFont(policeSimple(hauteurEcarts));
        g.drawText(ligne, Rf{gauche, boiteTitre.getY(), w - gauche - retraitEcarts, boiteTitre.getHeight()},
                   juce::Justification::centredRight, true);
    }
    dessinerCourbes(g, p, r, *affichage);
}

} // namespace talve
