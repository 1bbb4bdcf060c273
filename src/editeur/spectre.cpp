#include "editeur/spectre.h"

#include <algorithm>
#include <cmath>

#include "editeur/legende.h"
#include "editeur/look.h"
#include "editeur/outils_dessin.h"
#include "editeur/polices.h"
#include "editeur/texte_lisible.h"
#include "editeur/textes.h"
#include "vues/valeurs_vues.h"

namespace talve {

namespace {
using Rf = juce::Rectangle<float>;

// Le 0 dB ressort comme le zéro de la correction ; les autres niveaux restent discrets.
constexpr float alphaLigneNiveau = 0.045f, alphaLigneZero = 0.16f, alphaLigneFrequence = 0.06f;
constexpr float hauteurGraduation = 11.0f;
constexpr float largeurGraduation = 40.0f, hauteurBoiteGraduation = 14.0f, ecartGraduation = 4.0f;
constexpr double frequencesGrille[] = {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
constexpr double kilo = 1000.0;
// L'étiquette d'un niveau, calée à droite contre le tracé, à la hauteur de sa ligne ; l'unité au-dessus.
const Rf boiteNiveau{6, 0, 30, 14};
const Rf boiteUnite{6, 9, 30, 16};

constexpr float alphaZone = 0.035f, alphaCoeur = 0.045f;
constexpr float traitBruit = 1.0f, tiretBruit = 2.0f, espaceBruit = 3.0f;
constexpr juce::uint8 alphaBruit = 140;
constexpr float alphaPisteFine = 0.75f, alphaPiste = 0.9f, traitPisteFin = 1.6f, traitPiste = 2.0f;
constexpr float traitVisee = 1.6f, tiretVisee = 6.0f, espaceVisee = 4.0f;
constexpr juce::uint8 alphaVisee = 230;
constexpr float traitApres = 2.2f, alphaApresContourne = 0.35f;

constexpr float retraitLegende = 6.0f, milieuLegende = 17.0f;
constexpr float hauteurMessage = 15.0f;
// La note sur la pente visée, en haut du tracé : l'échelle y laisse au moins 4 dB libres au-dessus des courbes.
constexpr float hauteurNote = 12.5f, hauteurBoiteNote = 16.0f, ecartNote = 2.0f;

juce::PathStrokeType traitArrondi(float epaisseur)
{
    return juce::PathStrokeType(epaisseur, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
}

juce::String graduation(double f)
{
    // Values from 1000 up are shown in thousands: 500 gives "500" and 2000 gives "2k". The
    // rounding would show 1500 as "2k", so the grid frequencies above 1000 must be whole
    // thousands.
    return f < kilo ? juce::String(juce::roundToInt(f)) : juce::String(juce::roundToInt(f / kilo)) + "k";
}
} // namespace

Spectre::Spectre() = default;
Spectre::~Spectre() = default;

void Spectre::actualise(const Affichage* nouvelAffichage)
{
    affichage = nouvelAffichage;
    // Each call moves the scale by one step, so call this once per refresh. A null display leaves
    // the scale where it was, and the next one slides on from there.
    if (affichage != nullptr)
        echelle.actualiser(*affichage);
    repaint();
}

RepereSpectre Spectre::repere() const
{
    // Without a display, the frame falls back on default settings, so the empty card still has an
    // axis.
    const double fs = affichage != nullptr ? frequenceAjustement(affichage->releve.reglage) : frequenceAjustement({});
    return RepereSpectre::pour(static_cast<float>(getWidth()), static_cast<float>(getHeight()), echelle.sommetDb, fs);
}

TraceSpectre Spectre::trace() const
{
    return affichage != nullptr ? tracerSpectre(*affichage, repere()) : TraceSpectre{};
}

juce::String Spectre::description() const
{
    const auto t = trace();
    juce::StringArray mots;
    for (const auto& article : t.legende)
        mots.add(article.texte);
    auto texte = mots.joinIntoString(", ");
    // The separator is added only when some text comes before it, so an invitation with no legend
    // does not start with a full stop.
    for (const auto& phrase : {t.invite, t.note})
        if (phrase.isNotEmpty())
            texte += (texte.isEmpty() ? "" : ". ") + phrase;
    return texte;
}

std::unique_ptr<juce::AccessibilityHandler> Spectre::createAccessibilityHandler()
{
    // The lambda captures this and composes the description on each request, so a reader gets the
    // current content and not the one from when the handler was created.
    return accesCarte(*this, *this, [this] { return description(); });
}

void Spectre::paint(juce::Graphics& g)
{
    const auto r = repere();
    dessinerCarte(g, paletteDe(*this), static_cast<float>(getWidth()), static_cast<float>(getHeight()));
    // The grid comes before the null test, so the card and its axes show even when there is no
    // data.
    dessinerGrille(g, r);
    if (affichage == nullptr)
        return;

    const auto t = tracerSpectre(*affichage, r);
    {
        // The clip holds only for the curves. It must be restored before the legend, which would
        // otherwise be cut off with them.
        juce::Graphics::ScopedSaveState etat(g);
        g.reduceClipRegion(r.coupe());
        dessinerCourbes(g, r, t);
    }
    dessinerLegende(g, r, t);
    dessinerTextes(g, r, t);
}

void Spectre::dessinerGrille(juce::Graphics& g, const RepereSpectre& r) const
{
    const auto& p = paletteDe(*this);
    const auto t = r.trace;
    g.setFont(policeSimple(hauteurGraduation));
    for (const auto& ligne : r.lignesNiveau()) {
        const float y = r.y(ligne.niveauDb);
        if (t.getWidth() > 0) {
            g.setColour(couleurGrille(p, ligne.niveauDb == 0.0f ? alphaLigneZero : alphaLigneNiveau));
            g.fillRect(t.getX(), std::trunc(y), t.getWidth(), 1.0f);
        }
        if (ligne.etiquetee) {
            g.setColour(p.texteDiscret);
            g.drawText(texteNiveau(ligne.niveauDb), boiteNiveau.withY(y - boiteNiveau.getHeight() / 2),
                       juce::Justification::centredRight, true);
        }
    }
    g.setColour(p.texteDiscret);
    g.drawText("dB", boiteUnite, juce::Justification::centredRight, true);

    for (const double f : frequencesGrille) {
        const float x = r.x(f);
        if (t.getHeight() > 0) {
            g.setColour(couleurGrille(p, alphaLigneFrequence));
            g.fillRect(std::trunc(x), t.getY(), 1.0f, t.getHeight());
        }
        auto justification = juce::Justification::centred;
        float gauche = x - largeurGraduation / 2;
        if (f == frequencesGrille[0]) {
            justification = juce::Justification::centredLeft;
            gauche = x;
        } else if (f == std::end(frequencesGrille)[-1]) {
            justification = juce::Justification::centredRight;
            gauche = x - largeurGraduation;
        }
        g.setColour(p.texteDiscret);
        g.drawText(graduation(f), Rf{gauche, t.getBottom() + ecartGraduation, largeurGraduation, hauteurBoiteGraduation},
                   justification, true);
    }
}

void Spectre::dessinerCourbes(juce::Graphics& g, const RepereSpectre& r, const TraceSpectre& t) const
{
    const auto& p = paletteDe(*this);
    const auto& d = affichage->releve.dessin;
    // Shifts a band's centre by a fraction of an octave before mapping it, since equal steps on
    // this axis are frequency ratios.
    const auto bande = [&](int j, double decalageOctaves) { return r.x(frequenceBande(j) * std::exp2(decalageOctaves)); };
    const auto remplirZone = [&](int bas, int haut, float alpha) {
        // The rectangle reaches half a band step beyond both end bands, so they are covered whole
        // and not cut at their centres.
        const float gauche = bande(bas, -demiPasBande);
        g.setColour(avecAlpha(p.rose, alpha * p.forceZone));
        g.fillRect(Rf{gauche, r.trace.getY(), bande(haut, demiPasBande) - gauche, r.trace.getHeight()});
    };

    if (t.pret) {
        remplirZone(d.zoneBas, d.zoneHaut, alphaZone);
        // Painted over the zone, so the alphas build up where they overlap: 0.035 and then 0.045
        // give about 0.078 with a factor of 1.
        remplirZone(d.coeurBas, d.coeurHaut, alphaCoeur);
    }
    g.setColour(p.texteDiscret.withAlpha(alphaBruit));
    traitPointille(g, t.bruit, traitBruit, tiretBruit, espaceBruit);
    // Once the other curves are ready, the track is drawn thinner and fainter so that it recedes
    // behind them. The drawing order matters too: the corrected curve comes last and stays on top.
    g.setColour(avecAlpha(p.texteDoux, t.pret ? alphaPisteFine : alphaPiste));
    g.strokePath(t.piste, traitArrondi(t.pret ? traitPisteFin : traitPiste));
    g.setColour(p.rose.withAlpha(alphaVisee));
    traitPointille(g, t.visee, traitVisee, tiretVisee, espaceVisee);
    // In bypass the corrected curve stays visible but faded, at an alpha of 0.35.
    g.setColour(affichage->bypass ? avecAlpha(p.vert, alphaApresContourne) : p.vert);
    g.strokePath(t.apres, traitArrondi(traitApres));
}

void Spectre::dessinerLegende(juce::Graphics& g, const RepereSpectre& r, const TraceSpectre& t) const
{
    using S = ArticleLegende::Sorte;
    const auto& p = paletteDe(*this);
    Legende legende(g, p, r.trace.getX() + retraitLegende, milieuLegende);
    for (const auto& article : t.legende) {
        switch (article.sorte) {
        case S::piste: legende.article(p.texteDoux, article.texte, false); break;
        case S::visee: legende.article(p.rose, article.texte, true); break;
        case S::apres: legende.article(p.vert, article.texte, false); break;
        case S::zone: legende.zone(article.texte, false); break;
        case S::coeur: legende.zone(article.texte, true); break;
        case S::bruit: legende.article(p.texteDiscret, article.texte, true); break;
        }
    }
}

void Spectre::dessinerTextes(juce::Graphics& g, const RepereSpectre& r, const TraceSpectre& t) const
{
    const auto& p = paletteDe(*this);
    if (t.invite.isNotEmpty()) {
        g.setColour(p.texteDiscret);
        g.setFont(policeSimple(hauteurMessage));
        g.drawText(t.invite, r.trace, juce::Justification::centred, true);
    }
    if (t.note.isNotEmpty()) {
        g.setColour(p.texteDoux);
        g.setFont(policeSimple(hauteurNote));
        // The box covers units 2 to 18 below the top of the trace.
        g.drawText(t.note, r.trace.withHeight(hauteurBoiteNote).translated(0.0f, ecartNote),
                   juce::Justification::centred, true);
    }
}

} // namespace talve
