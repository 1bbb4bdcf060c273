#include "editeur/contenu.h"

#include "dessin/cible.h"
#include "editeur/acces_moteur.h"
#include "editeur/polices.h"
#include "editeur/textes.h"
#include "editeur/textes_bulles.h"
#include "editeur/textes_etat.h"
#include "editeur/textes_etiquettes.h"
#include "familles/familles.h"
#include "processeur/match_processor.h"
#include "processeur/parametres.h"
#include "vues/nom_reference.h"
#include "vues/valeurs_vues.h"

namespace talve {

namespace {
using R = juce::Rectangle<int>;

// Placement des enfants, en unités du dessin.
const R boiteSpectre{24, 112, 872, 264};
const R boiteCorrection{24, 384, 872, 104};
const R boiteInstrument{44, 524, 236, 34};
const R boiteCible{300, 524, 196, 34};
const R boitePente{508, 524, 176, 34};
const R boiteReecouter{700, 504, 112, 32};
const R boiteBypass{700, 544, 112, 32};
const R boiteAmount{812, 498, 80, 84};
// Au pied, sur deux rangs, le texte à gauche du second : les commandes de la référence.
const R boiteReference{24, 592, 872, 64};

// L'en-tête, où sont la pastille et les deux lignes : repeint à chaque rafraîchissement.
const R zoneEntete{0, 0, 920, 110};

// Les textes de la pastille et les deux lignes sous l'en-tête.
const R boiteEtat{606, 22, 278, 34};
const R boiteReconnaissance{26, 68, 868, 20};
const R boiteDetail{26, 88, 868, 18};
constexpr float hauteurEtat = 12.0f, hauteurReconnaissance = 15.0f, hauteurDetail = 12.5f;

// Le format par lequel l'hôte a chargé le plug-in, au pied ; rien hors d'un hôte (les tests).
juce::String nomFormat(const juce::AudioProcessor& p)
{
    return p.wrapperType == juce::AudioProcessor::wrapperType_Undefined
               ? juce::String()
               : juce::String(juce::AudioProcessor::getWrapperTypeDescription(p.wrapperType));
}

// Curseur de pente : case de valeur à droite.
constexpr int caseLargeur = 86, caseHauteur = 24;

// Un nouvel état de la pastille s'entend tout de suite ; l'instrument et le détail quand le lecteur est libre.
constexpr auto prioriteEtat = juce::AccessibilityHandler::AnnouncementPriority::medium;
constexpr auto prioriteLignes = juce::AccessibilityHandler::AnnouncementPriority::low;
}

MatchEditor::Contenu::Contenu(MatchProcessor& p)
    : processeur(p),
      nomDePiste(p.wrapperType != juce::AudioProcessor::wrapperType_LV2),
      version(texteVersion(JucePlugin_VersionString, nomFormat(p))),
      ligneEtat(policeTitre(hauteurEtat)),
      ligneReconnaissance(policeGrasse(hauteurReconnaissance)),
      ligneDetail(policeSimple(hauteurDetail)),
      couleurEtat(Palette::sombre.texteDiscret),
      annoncer([](const juce::String& texte, juce::AccessibilityHandler::AnnouncementPriority priorite) {
          juce::AccessibilityHandler::postAnnouncement(texte, priorite);
      }),
      interrupteurBypass(*p.parametres.getParameter(idParametre::bypass), etiquette::bypass),
      moletteAmount(*p.parametres.getParameter(idParametre::amount)),
      commandesReference(p)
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
    // Un Slider de JUCE ne prend pas le focus : sans cela le clavier n'atteindrait que sa case de valeur.
    curseurPente.setWantsKeyboardFocus(true);
    curseurPente.setTextBoxStyle(juce::Slider::TextBoxRight, false, caseLargeur, caseHauteur);
    attachePente =
        std::make_unique<juce::SliderParameterAttachment>(*parametres.getParameter(idParametre::pente), curseurPente);

    boutonReecouter.setButtonText(utf8(etiquette::reecouter.ecrits));
    boutonReecouter.onClick = [this] { demanderReecoute(processeur.moteur); };

    vueSpectre.setTooltip(utf8(texteBulle::spectre(false).c_str()));
    vueCorrection.setTooltip(utf8(texteBulle::correction().c_str()));
    choixInstrument.setTooltip(utf8(texteBulle::instrument));
    choixCible.setTooltip(utf8(texteBulle::cible));
    curseurPente.setTooltip(utf8(texteBulle::pente));
    boutonReecouter.setTooltip(utf8(texteBulle::reecouter));
    interrupteurBypass.setTooltip(utf8(texteBulle::bypass));
    moletteAmount.setTooltip(utf8(texteBulle::amount));
    // Les listes de JUCE prennent leur texte pour titre : leur nom passe par la description.
    choixInstrument.setDescription(utf8(etiquette::instrument.dits));
    choixCible.setDescription(utf8(etiquette::cible.dits));
    curseurPente.setTitle(utf8(etiquette::pente.dits));
    boutonReecouter.setTitle(utf8(etiquette::reecouter.dits));
    vueSpectre.setTitle(utf8(etiquette::spectre));
    vueCorrection.setTitle(utf8(etiquette::correction.dits));

    for (auto* enfant : std::initializer_list<juce::Component*>{&vueSpectre, &vueCorrection, &choixInstrument,
                                                                &choixCible, &curseurPente, &boutonReecouter,
                                                                &interrupteurBypass, &moletteAmount, &ligneEtat,
                                                                &ligneReconnaissance, &ligneDetail, &commandesReference})
        addAndMakeVisible(enfant);
    // L'ordre de lecture, pour le clavier comme pour les lecteurs d'écran : l'en-tête, les deux cartes,
    // puis les commandes du bandeau de gauche à droite.
    int rang = 0;
    for (auto* enfant : std::initializer_list<juce::Component*>{&ligneEtat, &ligneReconnaissance, &ligneDetail,
                                                                &vueSpectre, &vueCorrection, &choixInstrument,
                                                                &choixCible, &curseurPente, &boutonReecouter,
                                                                &interrupteurBypass, &moletteAmount, &commandesReference})
        enfant->setExplicitFocusOrder(++rang);

    setSize(largeurDessin, hauteurDessin);
}

// The look is a member, destroyed before the Component base: detaching it first keeps the base
// from pointing to a dead LookAndFeel.
MatchEditor::Contenu::~Contenu() { setLookAndFeel(nullptr); }

std::unique_ptr<juce::AccessibilityHandler> MatchEditor::Contenu::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::ignored);
}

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
    commandesReference.setBounds(boiteReference);
    ligneEtat.placer(boiteEtat);
    ligneReconnaissance.placer(boiteReconnaissance);
    ligneDetail.placer(boiteDetail);
}

// Gives the parameter in its own units, not normalised: a choice comes back as its index in a
// float, hence the rounding in the callers. The id must exist among the parameters, since the
// pointer is dereferenced directly. The relaxed load suits a lone value to display: it promises no
// ordering with other parameters or the engine's data.
float MatchEditor::Contenu::valeurBrute(const char* id) const
{
    return processeur.parametres.getRawParameterValue(id)->load(std::memory_order_relaxed);
}

void MatchEditor::Contenu::rafraichir()
{
    const auto valeurs = lireValeursMoteur(processeur.moteur);
    affichage.releve = lireReleve(processeur.moteur);
    affichage.bypass = valeurBrute(idParametre::bypass) > seuilInterrupteur;
    affichage.viserReference = valeurBrute(idParametre::reference) > seuilInterrupteur;
    affichage.sideChainBranche = processeur.sideChainBranche();
    affichage.erreurReference = commandesReference.erreur();
    affichage.noteReference = commandesReference.note();
    const auto& releve = affichage.releve;
    affichage.courbePresente = releve.reglage.nbClochesUtiles > 0 && releve.copieAppris.appris;
    deriverValeurs(affichage, valeurs);

    const auto bulleSpectre = utf8(texteBulle::spectre(viseLaReference(releve)).c_str());
    if (vueSpectre.getTooltip() != bulleSpectre)
        vueSpectre.setTooltip(bulleSpectre);
    composerTextes();
    actualiserInstrument();
    actualiserVisee();
    commandesReference.actualiser(releve, affichage.sideChainBranche);
    vueSpectre.actualise(&affichage);
    vueCorrection.actualise(&affichage);
    repaint(zoneEntete);
}

void MatchEditor::Contenu::composerTextes()
{
    const auto textes = composerTextesEtat(affichage, lireEcoute(processeur.moteur),
                                           juce::roundToInt(valeurBrute(idParametre::famille)), look.palette(),
                                           nomDePiste);
    couleurEtat = textes.couleurEtat;
    progresEtat = textes.progresEtat;
    const auto& p = look.palette();
    ligneEtat.colorer(p.texte);
    ligneReconnaissance.colorer(p.texte);
    ligneDetail.colorer(p.texteDiscret);

    // Les premiers textes ne s'annoncent pas : l'éditeur qui s'ouvre se lit en entier. Ensuite, un
    // changement d'état s'annonce, pas le compte des secondes.
    const bool premiers = ligneEtat.texte().isEmpty();
    ligneEtat.changer(textes.ligneEtat);
    const bool reconnaissanceChangee = ligneReconnaissance.changer(textes.ligneReconnaissance);
    const bool detailChange = ligneDetail.changer(textes.ligneDetail);
    if (premiers) {
        etatAnnonce = textes.etat;
        return;
    }
    if (textes.etat != etatAnnonce) {
        etatAnnonce = textes.etat;
        annoncer(textes.ligneEtat, prioriteEtat);
    }
    if (reconnaissanceChangee)
        annoncer(textes.ligneReconnaissance, prioriteLignes);
    if (detailChange)
        annoncer(textes.ligneDetail, prioriteLignes);
}

// Keeps the first entry in step with the recognised family: plain "Auto" until something is
// learned, then "Auto · " and the family's name. Comparing with the text in place spares the list
// a rewrite when nothing has changed.
void MatchEditor::Contenu::actualiserInstrument()
{
    const auto& appris = affichage.releve.copieAppris;
    const auto texte = appris.appris ? utf8("Auto · ") + utf8(nomFamille(appris.reconnue).c_str()) : juce::String("Auto");
    if (choixInstrument.getItemText(0) == texte)
        return;
    // Index 0 in the test above and id 1 here are the same entry, as the constructor numbers ids
    // from 1.
    choixInstrument.changeItemText(1, texte);
    // Sans cette resélection, la liste fermée garderait l'ancien texte ; le paramètre ne bouge pas.
    if (juce::roundToInt(valeurBrute(idParametre::famille)) == familleAuto)
        choixInstrument.setSelectedId(1, juce::dontSendNotification);
}

void MatchEditor::Contenu::actualiserVisee()
{
    // Quand la correction vise une référence, la liste du bruit visé le dit à sa place, grisée ; la pente
    // libre ne sert qu'à elle-même.
    const bool reference = viseLaReference(affichage.releve);
    const int cible = juce::roundToInt(valeurBrute(idParametre::cible));
    griser(curseurPente, !reference && cible == ciblePenteLibre);
    griser(choixCible, !reference);
    if (reference) {
        const auto texte = utf8(nomReference(affichage.releve.reference, true).c_str());
        if (choixCible.getText() != texte)
            choixCible.setText(texte, juce::dontSendNotification);
    } else if (choixCible.getSelectedId() != cible + 1) {
        choixCible.setSelectedId(cible + 1, juce::dontSendNotification);
    }
    const auto bulle = utf8(reference ? texteBulle::cibleRemplacee : texteBulle::cible);
    if (choixCible.getTooltip() != bulle)
        choixCible.setTooltip(bulle);
}

// The look takes the palette first because composerTextes reads its colours back from it. The
// value box colours are set on the slider itself, where they take precedence over the look's.
void MatchEditor::Contenu::appliquerPalette(const Palette& p)
{
    look.appliquePalette(p);
    curseurPente.setColour(juce::Slider::textBoxTextColourId, p.champTexte);
    curseurPente.setColour(juce::Slider::textBoxBackgroundColourId, p.champFond);
    curseurPente.setColour(juce::Slider::textBoxOutlineColourId, p.champContour);
    curseurPente.setColour(juce::Slider::textBoxHighlightColourId, p.champSelection);
    sendLookAndFeelChange();
    composerTextes();
    // The whole surface this time: the background and the band change colour too, not just the
    // header.
    repaint();
}

} // namespace talve
