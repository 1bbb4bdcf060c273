#include "editeur/spectre.h"

#include <algorithm>
#include <cmath>

#include "analyse/lissage.h"
#include "editeur/legende_spectre.h"
#include "editeur/look.h"
#include "editeur/outils_dessin.h"
#include "editeur/polices.h"
#include "editeur/textes.h"
#include "editeur/coeur/valeurs_vues.h"
#include "processeur/parametres.h"

namespace talve {

namespace {
using Rf = juce::Rectangle<float>;

constexpr int nbLignesNiveau = 9;
// Le bord du tracé n'est coupé qu'à deux unités au-delà : un trait épais au sommet reste entier.
constexpr float debordCoupe = 2.0f;

constexpr float alphaLigneNiveau = 0.045f, alphaLigneFrequence = 0.06f;
constexpr float hauteurGraduation = 11.0f;
constexpr float largeurGraduation = 40.0f, hauteurBoiteGraduation = 14.0f, ecartGraduation = 4.0f;
constexpr double frequencesGrille[] = {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
constexpr double kilo = 1000.0;
const Rf boitePas{6, 0, 30, 14}; // à la hauteur de la première ligne

// La zone déborde d'un demi-pas de bande (un douzième d'octave) de chaque côté.
constexpr double demiPasBande = 1.0 / 12.0;
constexpr float alphaZone = 0.035f, alphaCoeur = 0.045f;
constexpr float traitBruit = 1.0f, tiretBruit = 2.0f, espaceBruit = 3.0f;
constexpr juce::uint8 alphaBruit = 140;
constexpr float alphaPisteFine = 0.75f, alphaPiste = 0.9f, traitPisteFin = 1.6f, traitPiste = 2.0f;
constexpr float traitVisee = 1.6f, tiretVisee = 6.0f, espaceVisee = 4.0f;
constexpr juce::uint8 alphaVisee = 230;
constexpr int debordApres = 2; // la courbe corrigée dépasse la zone de deux bandes
constexpr float traitApres = 2.2f, alphaApresContourne = 0.35f;

constexpr float retraitLegende = 6.0f;
constexpr float hauteurMessage = 15.0f;

juce::PathStrokeType traitArrondi(float epaisseur)
{
    return juce::PathStrokeType(epaisseur, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
}

juce::String graduation(double f)
{
    return f < kilo ? juce::String(juce::roundToInt(f)) : juce::String(juce::roundToInt(f / kilo)) + "k";
}

// Une courbe posée sur un dessin : la zone, la pente visée et la courbe corrigée ont un sens.
bool estPret(const Affichage& a) { return a.courbePresente && a.releve.dessin.valide; }
} // namespace

Spectre::Spectre() = default;
Spectre::~Spectre() = default;

void Spectre::actualise(const Affichage* nouvelAffichage)
{
    affichage = nouvelAffichage;
    if (affichage != nullptr)
        echelle.actualiser(*affichage);
    repaint();
}

void Spectre::paint(juce::Graphics& g)
{
    const float w = static_cast<float>(getWidth()), h = static_cast<float>(getHeight());
    const double fs = affichage != nullptr ? frequenceAjustement(affichage->releve.reglage) : frequenceAjustement({});
    const auto r = RepereSpectre::pour(w, h, echelle.sommetDb, fs);
    dessinerCarte(g, paletteDe(*this), w, h);
    dessinerGrille(g, r);
    if (affichage == nullptr)
        return;

    const bool pret = estPret(*affichage);
    {
        juce::Graphics::ScopedSaveState etat(g);
        const auto t = r.trace;
        g.reduceClipRegion(juce::roundToInt(t.getX()), juce::roundToInt(t.getY() - debordCoupe),
                           std::max(0, juce::roundToInt(t.getWidth())),
                           std::max(0, juce::roundToInt(t.getHeight()) + juce::roundToInt(2 * debordCoupe)));
        dessinerCourbes(g, r, pret);
    }
    dessinerLegende(g, r, pret);

    if (!pret && !affichage->releve.aSpectre) {
        g.setColour(paletteDe(*this).texteDiscret);
        g.setFont(policeSimple(hauteurMessage));
        g.drawText(utf8("Lance la lecture : j'écoute ta piste tout seul."), r.trace, juce::Justification::centred,
                   true);
    }
}

void Spectre::dessinerGrille(juce::Graphics& g, const RepereSpectre& r) const
{
    const auto& p = paletteDe(*this);
    const auto t = r.trace;
    if (t.getWidth() > 0) {
        g.setColour(couleurGrille(p, alphaLigneNiveau));
        for (int k = 1; k <= nbLignesNiveau; ++k) {
            const float y =
                std::trunc(t.getY() + k * RepereSpectre::pasGrilleDb / RepereSpectre::etendueDb * t.getHeight());
            g.fillRect(t.getX(), y, t.getWidth(), 1.0f);
        }
    }

    g.setFont(policeSimple(hauteurGraduation));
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
    g.drawText("6 dB", boitePas.withY(t.getY() + t.getHeight() / nbLignesNiveau - boitePas.getHeight() / 2),
               juce::Justification::centredLeft, true);
}

void Spectre::dessinerCourbes(juce::Graphics& g, const RepereSpectre& r, bool pret) const
{
    const auto& p = paletteDe(*this);
    const auto& rel = affichage->releve;
    const auto& d = rel.dessin;
    const auto bande = [&](int j, double decalageOctaves) { return r.x(frequenceBande(j) * std::exp2(decalageOctaves)); };
    const auto remplirZone = [&](int bas, int haut, float alpha) {
        const float gauche = bande(bas, -demiPasBande);
        g.setColour(avecAlpha(p.rose, alpha * p.forceZone));
        g.fillRect(Rf{gauche, r.trace.getY(), bande(haut, demiPasBande) - gauche, r.trace.getHeight()});
    };

    if (pret) {
        remplirZone(d.zoneBas, d.zoneHaut, alphaZone);
        remplirZone(d.coeurBas, d.coeurHaut, alphaCoeur);
        if (rel.copieAppris.aBruit) {
            g.setColour(p.texteDiscret.withAlpha(alphaBruit));
            traitPointille(g, courbeSpectre(lisser3(rel.copieAppris.bruit), 0, nbBandes - 1, r), traitBruit, tiretBruit,
                           espaceBruit);
        }
    }

    if (rel.aSpectre || pret) {
        const Bandes& piste = rel.aSpectre ? rel.spectreAffiche : d.lisse;
        g.setColour(avecAlpha(p.texteDoux, pret ? alphaPisteFine : alphaPiste));
        g.strokePath(courbeSpectre(piste, 0, nbBandes - 1, r), traitArrondi(pret ? traitPisteFin : traitPiste));
    }

    if (!pret || rel.reecoute)
        return;
    juce::Path visee;
    visee.startNewSubPath(bande(d.zoneBas, 0), r.y(d.visee[static_cast<size_t>(d.zoneBas)]));
    visee.lineTo(bande(d.zoneHaut, 0), r.y(d.visee[static_cast<size_t>(d.zoneHaut)]));
    g.setColour(p.rose.withAlpha(alphaVisee));
    traitPointille(g, visee, traitVisee, tiretVisee, espaceVisee);

    Bandes apres;
    for (size_t j = 0; j < apres.size(); ++j)
        apres[j] = d.lisse[j] < seuilAbsent ? niveauAbsent
                                      : d.lisse[j] + affichage->correctionBandes[j] + affichage->compensationDb;
    g.setColour(affichage->bypass ? avecAlpha(p.vert, alphaApresContourne) : p.vert);
    g.strokePath(courbeSpectre(apres, d.zoneBas - debordApres, d.zoneHaut + debordApres, r), traitArrondi(traitApres));
}

void Spectre::dessinerLegende(juce::Graphics& g, const RepereSpectre& r, bool pret) const
{
    const auto& p = paletteDe(*this);
    const auto& rel = affichage->releve;
    LegendeSpectre legende(g, p, r.trace.getX() + retraitLegende);
    if (!pret || rel.reecoute) {
        legende.article(p.texteDoux, utf8(rel.aSpectre ? "ta piste (en cours d'écoute)" : "ta piste"), false);
        return;
    }
    const auto cibles = nomsCibles();
    const int cible = juce::jlimit(0, cibles.size() - 1, rel.copieAppris.cible);
    legende.article(p.texteDoux, "ta piste", false);
    legende.article(p.rose, utf8("visé : ") + cibles[cible].toLowerCase(), true);
    legende.article(p.vert, utf8("après (même volume)"), false);
    legende.zone();
    if (rel.copieAppris.aBruit)
        legende.article(p.texteDiscret, "bruit de fond", true);
}

} // namespace talve
