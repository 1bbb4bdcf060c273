#include "editeur/contenu.h"

#include <cmath>

#include "editeur/acces_moteur.h"
#include "editeur/outils_dessin.h"
#include "editeur/polices.h"
#include "editeur/textes.h"
#include "editeur/textes_bulles.h"
#include "editeur/textes_etat.h"
#include "editeur/coeur/valeurs_vues.h"
#include "analyse/cible.h"
#include "familles/familles.h"
#include "processeur/match_processor.h"
#include "processeur/parametres.h"

namespace talve {

namespace {
using R = juce::Rectangle<int>;
using Rf = juce::Rectangle<float>;

// Placement des enfants, en unités du dessin.
const R boiteSpectre{24, 112, 872, 300};
const R boiteCorrection{24, 420, 872, 104};
const R boiteInstrument{44, 560, 236, 34};
const R boiteCible{300, 560, 196, 34};
const R boitePente{508, 560, 176, 34};
const R boiteReecouter{700, 540, 112, 32};
const R boiteBypass{700, 580, 112, 32};
const R boiteAmount{812, 534, 80, 84};

// En-tête : le logo, une vague qui s'éteint de gauche à droite, puis le titre.
constexpr int pointsLogo = 25;
constexpr float logoX = 26.0f, logoLargeur = 36.0f, logoY = 46.0f, logoAmplitude = 9.0f, logoPulsation = 0.9f;
constexpr float traitLogo = 2.6f;
const Rf boiteTitre{74, 22, 220, 34};
const Rf boiteSousTitre{226, 25, 380, 30};
constexpr float hauteurTitre = 25.0f, hauteurSousTitre = 13.0f;
const R zoneEntete{0, 0, 920, 110};

// La pastille d'état et les deux lignes sous l'en-tête.
const Rf corpsPastille{576, 22, 320, 34};
const Rf contourPastille{576.5f, 22.5f, 319, 33};
constexpr float arrondiPastille = 17.0f, traitPastille = 1.1f;
constexpr juce::uint8 alphaContourPastille = 140;
constexpr float barreX = 579, barreY = 25, barreLargeurMax = 314, barreHauteur = 28, arrondiBarre = 14;
constexpr float alphaBarre = 0.16f;
const Rf pointEtat{590, 35, 8, 8};
const Rf boiteEtat{606, 22, 278, 34};
const Rf boiteReconnaissance{26, 68, 868, 20};
const Rf boiteDetail{26, 88, 868, 18};
constexpr float hauteurEtat = 12.0f, hauteurReconnaissance = 15.0f, hauteurDetail = 12.5f;
constexpr float compressionMinimale = 0.8f;

// Le bandeau des commandes, ses étiquettes et le pied.
const Rf bandeau{24, 532, 872, 88};
const Rf contourBandeau{24.5f, 532.5f, 871, 87};
constexpr float arrondiBandeau = 14.0f, traitBandeau = 1.0f;
constexpr float hauteurEtiquette = 10.5f;
const Rf etiquetteInstrument{46, 540, 230, 16};
const Rf etiquetteCible{302, 540, 190, 16};
const Rf etiquettePente{510, 540, 170, 16};
const Rf boitePied{26, 628, 360, 30};
constexpr float hauteurPied = 11.0f;

// Curseur de pente : case de valeur à droite, et son opacité quand la pente libre n'est pas choisie.
constexpr int caseLargeur = 86, caseHauteur = 24;
constexpr float opaciteInactif = 0.35f;


void dessinerLigne(juce::Graphics& g, const juce::String& texte, Rf boite)
{
    g.drawFittedText(texte, boite.toNearestInt(), juce::Justification::centredLeft, 1, compressionMinimale);
}
}

MatchEditor::Contenu::Contenu(MatchProcessor& p)
    : processeur(p),
      couleurEtat(Palette::sombre.texteDiscret),
      interrupteurBypass(*p.parametres.getParameter(idParametre::bypass)),
      moletteAmount(*p.parametres.getParameter(idParametre::amount))
{
    look.appliquePalette(Palette::sombre);
    setLookAndFeel(&look);

    for (int i = 0; i < nbFamillesParametre; ++i)
        choixInstrument.addItem(utf8(nomFamille(i).c_str()), i + 1);
    const char* const pentesCibles[] = {" (−3 dB/oct)", " (0 dB/oct)", " (−6 dB/oct)", ""};
    const auto cibles = nomsCibles();
    for (int i = 0; i < cibles.size(); ++i)
        choixCible.addItem(cibles[i] + utf8(pentesCibles[i]), i + 1);

    auto& parametres = processeur.parametres;
    attacheFamille = std::make_unique<juce::ComboBoxParameterAttachment>(
        *parametres.getParameter(idParametre::famille), choixInstrument);
    attacheCible =
        std::make_unique<juce::ComboBoxParameterAttachment>(*parametres.getParameter(idParametre::cible), choixCible);

    curseurPente.setSliderStyle(juce::Slider::LinearHorizontal);
    curseurPente.setTextBoxStyle(juce::Slider::TextBoxRight, false, caseLargeur, caseHauteur);
    attachePente =
        std::make_unique<juce::SliderParameterAttachment>(*parametres.getParameter(idParametre::pente), curseurPente);

    boutonReecouter.setButtonText(utf8("RÉÉCOUTER"));
    boutonReecouter.onClick = [this] { demanderReecoute(processeur.moteur); };

    vueSpectre.setTooltip(utf8(texteBulle::spectre));
    vueCorrection.setTooltip(utf8(texteBulle::correction));
    choixInstrument.setTooltip(utf8(texteBulle::instrument));
    choixCible.setTooltip(utf8(texteBulle::cible));
    curseurPente.setTooltip(utf8(texteBulle::pente));
    boutonReecouter.setTooltip(utf8(texteBulle::reecouter));
    interrupteurBypass.setTooltip(utf8(texteBulle::bypass));
    moletteAmount.setTooltip(utf8(texteBulle::amount));

    for (auto* enfant : std::initializer_list<juce::Component*>{&vueSpectre, &vueCorrection, &choixInstrument,
                                                                &choixCible, &curseurPente, &boutonReecouter,
                                                                &interrupteurBypass, &moletteAmount})
        addAndMakeVisible(enfant);

    setSize(largeurDessin, hauteurDessin);
}

MatchEditor::Contenu::~Contenu() { setLookAndFeel(nullptr); }

void MatchEditor::Contenu::resized()
{
    vueSpectre.setBounds(boiteSpectre);
    vueCorrection.setBounds(boiteCorrection);
    choixInstrument.setBounds(boiteInstrument);
    choixCible.setBounds(boiteCible);
    curseurPente.setBounds(boitePente);
    boutonReecouter.setBounds(boiteReecouter);
    interrupteurBypass.setBounds(boiteBypass);
    moletteAmount.setBounds(boiteAmount);
}

float MatchEditor::Contenu::valeurBrute(const char* id) const
{
    return processeur.parametres.getRawParameterValue(id)->load(std::memory_order_relaxed);
}

void MatchEditor::Contenu::rafraichir()
{
    const auto valeurs = lireValeursMoteur(processeur.moteur);
    affichage.releve = lireReleve(processeur.moteur);
    affichage.bypass = valeurBrute(idParametre::bypass) > seuilBypass;
    const auto& releve = affichage.releve;
    affichage.courbePresente = releve.reglage.nbCloches > 0 && releve.copieAppris.appris;
    deriverValeurs(affichage, valeurs);

    composerTextes();
    actualiserInstrument();
    actualiserPente();
    vueSpectre.actualise(&affichage);
    vueCorrection.actualise(&affichage);
    repaint(zoneEntete);
}

void MatchEditor::Contenu::composerTextes()
{
    const auto textes = composerTextesEtat(affichage, lireEcoute(processeur.moteur),
                                           juce::roundToInt(valeurBrute(idParametre::famille)), look.palette());
    ligneEtat = textes.ligneEtat;
    ligneReconnaissance = textes.ligneReconnaissance;
    ligneDetail = textes.ligneDetail;
    couleurEtat = textes.couleurEtat;
    progresEtat = textes.progresEtat;
}

void MatchEditor::Contenu::actualiserInstrument()
{
    const auto& appris = affichage.releve.copieAppris;
    const auto texte = appris.appris ? utf8("Auto · ") + utf8(nomFamille(appris.reconnue).c_str()) : juce::String("Auto");
    if (choixInstrument.getItemText(0) == texte)
        return;
    choixInstrument.changeItemText(1, texte);
    // Sans cette resélection, la liste fermée garderait l'ancien texte ; le paramètre ne bouge pas.
    if (juce::roundToInt(valeurBrute(idParametre::famille)) == familleAuto)
        choixInstrument.setSelectedId(1, juce::dontSendNotification);
}

void MatchEditor::Contenu::actualiserPente()
{
    const bool libre = juce::roundToInt(valeurBrute(idParametre::cible)) == ciblePenteLibre;
    if (curseurPente.isEnabled() == libre)
        return;
    curseurPente.setEnabled(libre);
    curseurPente.setAlpha(libre ? 1.0f : opaciteInactif);
}

void MatchEditor::Contenu::appliquerPalette(const Palette& p)
{
    look.appliquePalette(p);
    curseurPente.setColour(juce::Slider::textBoxTextColourId, p.champTexte);
    curseurPente.setColour(juce::Slider::textBoxBackgroundColourId, p.champFond);
    curseurPente.setColour(juce::Slider::textBoxOutlineColourId, p.champContour);
    curseurPente.setColour(juce::Slider::textBoxHighlightColourId, p.champSelection);
    sendLookAndFeelChange();
    composerTextes();
    repaint();
}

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
    if (progresEtat >= 0.0f) {
        // Une barre vide reste un rond de la hauteur de la barre.
        const float largeur = std::max(barreHauteur, barreLargeurMax * juce::jlimit(0.0f, 1.0f, progresEtat));
        g.setColour(avecAlpha(couleurEtat, alphaBarre));
        g.fillRoundedRectangle(barreX, barreY, largeur, barreHauteur, arrondiBarre);
    }
    g.setColour(couleurEtat);
    g.fillEllipse(pointEtat);

    g.setColour(p.texte);
    g.setFont(policeTitre(hauteurEtat));
    dessinerLigne(g, ligneEtat, boiteEtat);
    g.setFont(policeGrasse(hauteurReconnaissance));
    dessinerLigne(g, ligneReconnaissance, boiteReconnaissance);
    g.setColour(p.texteDiscret);
    g.setFont(policeSimple(hauteurDetail));
    dessinerLigne(g, ligneDetail, boiteDetail);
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
    g.drawText("INSTRUMENT", etiquetteInstrument, juce::Justification::centredLeft, true);
    g.drawText(utf8("BRUIT VISÉ"), etiquetteCible, juce::Justification::centredLeft, true);
    g.drawText("PENTE LIBRE", etiquettePente, juce::Justification::centredLeft, true);

    g.setFont(policeSimple(hauteurPied));
    g.drawText(utf8("phase minimale · aucune latence · même volume avec ou sans"), boitePied,
               juce::Justification::centredLeft, true);
}

} // namespace talve
