#include "editeur/commandes_reference.h"

#include "editeur/look.h"
#include "editeur/textes.h"
#include "editeur/textes_bulles.h"
#include "editeur/textes_etiquettes.h"
#include "processeur/match_processor.h"
#include "processeur/parametres.h"

namespace talve {

namespace {
// En unités du dessin, dans la boîte des commandes : d'où vient la référence en haut, la viser ou l'effacer en
// bas, à droite du pied de la fenêtre.
const juce::Rectangle<int> boiteChoisir{0, 0, 176, 28}, boiteGarder{184, 0, 176, 28}, boiteSideChain{368, 0, 176, 28},
    boiteListe{552, 0, 320, 28};
const juce::Rectangle<int> boiteViser{498, 36, 194, 28}, boiteOublier{698, 36, 174, 28};
const char* const motifsFichiers = "*.wav;*.wave;*.aif;*.aiff";
// Les fichiers sautés suivent les cibles dans la liste, sans pouvoir être choisis.
constexpr int premierSaute = 10000;
constexpr int boutonAccepter = 1;

juce::String texteListe(const Bibliotheque& b)
{
    if (!b.erreur.empty())
        return utf8("Bibliothèque illisible");
    const auto sautes = static_cast<int>(b.sautes.size());
    const juce::String debut = utf8(b.cibles.empty() ? "Aucune cible" : "Cibles de la bibliothèque");
    if (sautes == 0)
        return debut;
    return debut + utf8(" (") + juce::String(sautes) + utf8(sautes > 1 ? " fichiers sautés)" : " fichier sauté)");
}
} // namespace

void CommandesReference::Liste::showPopup()
{
    if (avantOuverture)
        avantOuverture();
    juce::ComboBox::showPopup();
}

CommandesReference::CommandesReference(MatchProcessor& p)
    : processeur(p), viser(*p.parametres.getParameter(idParametre::reference), etiquette::viserReference)
{
    const std::pair<juce::TextButton*, const etiquette::Mots*> boutons[] = {
        {&boutonChoisir, &etiquette::chargerReference},
        {&boutonGarder, &etiquette::garderCible},
        {&boutonSideChain, &etiquette::viserSideChain},
        {&boutonOublier, &etiquette::effacerReference},
    };
    for (const auto& [bouton, mots] : boutons) {
        bouton->setButtonText(utf8(mots->ecrits));
        bouton->setTitle(utf8(mots->dits));
    }
    boutonChoisir.setTooltip(utf8(texteBulle::chargerReference));
    boutonGarder.setTooltip(utf8(texteBulle::garderCible));
    boutonSideChain.setTooltip(utf8(texteBulle::viserSideChain));
    boutonOublier.setTooltip(utf8(texteBulle::effacerReference));
    liste.setTooltip(utf8(texteBulle::listeCibles));
    liste.setDescription(utf8(etiquette::listeCibles));
    viser.setTooltip(utf8(texteBulle::viserReference));
    boutonChoisir.onClick = [this] { choisirFichiers(); };
    boutonGarder.onClick = [this] {
        const auto nom = processeur.moteur.lireReleve().copieAppris.nom;
        demanderNom(utf8(etiquette::garderCible.dits), utf8(nom.empty() ? "Ma piste" : nom.c_str()),
                    [this](std::string n) { garder(n); });
    };
    boutonSideChain.onClick = [this] { viserSideChain(); };
    boutonOublier.onClick = [this] {
        derniereErreur.clear();
        derniereNote.clear();
        processeur.effacerReference();
    };
    liste.avantOuverture = [this] { relireBibliotheque(); };
    liste.onChange = [this] {
        if (const int id = liste.getSelectedId(); id >= 1 && id < premierSaute)
            choisirCible(id - 1);
    };
    int rang = 0;
    for (auto* enfant : std::initializer_list<juce::Component*>{&boutonChoisir, &boutonGarder, &boutonSideChain, &liste,
                                                                &viser, &boutonOublier}) {
        addAndMakeVisible(enfant);
        enfant->setExplicitFocusOrder(++rang);
    }
    relireBibliotheque();
}

CommandesReference::~CommandesReference() = default;

void CommandesReference::resized()
{
    boutonChoisir.setBounds(boiteChoisir);
    boutonGarder.setBounds(boiteGarder);
    boutonSideChain.setBounds(boiteSideChain);
    liste.setBounds(boiteListe);
    viser.setBounds(boiteViser);
    boutonOublier.setBounds(boiteOublier);
}

std::unique_ptr<juce::AccessibilityHandler> CommandesReference::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::ignored);
}

void CommandesReference::choisirFichiers()
{
    // Le choix ne bloque pas la fenêtre ; une fenêtre refermée entre-temps emporte le choix avec elle.
    choix = std::make_unique<juce::FileChooser>(utf8(etiquette::chargerReference.dits), juce::File(), motifsFichiers);
    choix->launchAsync(juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
                           | juce::FileBrowserComponent::canSelectMultipleItems,
                       [this](const juce::FileChooser& c) {
                           const auto fichiers = c.getResults();
                           if (fichiers.size() == 1)
                               charger(fichiers.getFirst());
                           else if (fichiers.size() > 1)
                               demanderNom(utf8("Apprendre une cible de ") + juce::String(fichiers.size())
                                               + utf8(" fichiers"),
                                           fichiers.getFirst().getFileNameWithoutExtension(),
                                           [this, fichiers](std::string nom) { apprendre(fichiers, nom); });
                       });
}

void CommandesReference::demanderNom(const juce::String& titre, const juce::String& nomPropose,
                                     std::function<void(std::string)> suite)
{
    dialogue = std::make_unique<juce::AlertWindow>(titre, utf8("Le nom de la cible, dans ta bibliothèque :"),
                                                   juce::MessageBoxIconType::NoIcon, this);
    dialogue->setLookAndFeel(&getLookAndFeel());
    dialogue->addTextEditor("nom", nomPropose);
    dialogue->addButton(utf8("Garder"), boutonAccepter, juce::KeyPress(juce::KeyPress::returnKey));
    dialogue->addButton(utf8("Annuler"), 0, juce::KeyPress(juce::KeyPress::escapeKey));
    // Une fenêtre refermée entre-temps emporte le dialogue avec elle, sans suite ; un dialogue remplacé aussi.
    dialogue->enterModalState(true, juce::ModalCallbackFunction::create(
                                        [moi = juce::Component::SafePointer<CommandesReference>(this),
                                         celuiCi = dialogue.get(), suite = std::move(suite)](int bouton) {
                                            if (moi == nullptr || moi->dialogue.get() != celuiCi)
                                                return;
                                            const auto nom = moi->dialogue->getTextEditorContents("nom");
                                            moi->dialogue->setVisible(false);
                                            if (bouton == boutonAccepter)
                                                suite(nom.toStdString());
                                        }),
                              false);
}

void CommandesReference::charger(const juce::File& fichier)
{
    derniereNote.clear();
    derniereErreur = processeur.chargerReference(fichier);
}

void CommandesReference::apprendre(const juce::Array<juce::File>& fichiers, const std::string& nomCible)
{
    derniereNote.clear();
    derniereErreur.clear();
    if (!nomDeCible(nomCible)) {
        derniereErreur = "le nom de la cible est vide";
        return;
    }
    derniereErreur = processeur.chargerReferences(fichiers, nomCible);
}

void CommandesReference::garder(const std::string& nomCible)
{
    // Ni la référence ni son refus : ce qui est arrivé à la bibliothèque se dit comme une note.
    const auto g = processeur.garderCommeCible(nomCible);
    derniereErreur.clear();
    derniereNote = g.appris.cible ? g.message() : "Cible pas gardée : " + g.appris.erreur;
    relireBibliotheque();
}

void CommandesReference::viserSideChain()
{
    derniereErreur.clear();
    derniereNote.clear();
    processeur.viserSideChain();
}

void CommandesReference::choisirCible(int rang)
{
    if (rang < 0 || rang >= static_cast<int>(lue.cibles.size()))
        return;
    derniereErreur.clear();
    derniereNote.clear();
    processeur.viserCible(lue.cibles[static_cast<size_t>(rang)].cible);
}

void CommandesReference::relireBibliotheque()
{
    lue = listerCibles(dossierCibles());
    remplirListe();
}

void CommandesReference::remplirListe()
{
    liste.clear(juce::dontSendNotification);
    for (size_t i = 0; i < lue.cibles.size(); ++i)
        liste.addItem(utf8(lue.cibles[i].cible.nom.c_str()), static_cast<int>(i) + 1);
    if (!lue.sautes.empty() || !lue.erreur.empty()) {
        liste.addSectionHeading(utf8("Pas des cibles lisibles, sautés :"));
        if (!lue.erreur.empty())
            liste.addItem(utf8(lue.erreur.c_str()), premierSaute);
        for (size_t i = 0; i < lue.sautes.size(); ++i)
            liste.addItem(utf8(lue.sautes[i].message().c_str()), premierSaute + 1 + static_cast<int>(i));
        for (int id = premierSaute; id <= premierSaute + static_cast<int>(lue.sautes.size()); ++id)
            liste.setItemEnabled(id, false);
    }
    liste.setTextWhenNothingSelected(texteListe(lue));
    liste.setTextWhenNoChoicesAvailable(utf8("Aucune cible : « Garder comme cible… » en crée une"));
}

void CommandesReference::actualiser(const Releve& releve, bool sideChainBranche)
{
    griser(boutonGarder, releve.copieAppris.appris);
    griser(boutonSideChain, sideChainBranche);
    // Le travailleur vient d'apprendre une cible de fichiers et de l'écrire : elle entre dans la liste.
    if (releve.messageReference != messageVu) {
        messageVu = releve.messageReference;
        relireBibliotheque();
    }
    // La liste montre la cible visée, s'il y en a une ; sinon ce qu'elle tient. Une cible en place mais pas visée
    // n'y est pas choisie : la choisir la vise.
    int visee = 0;
    if (viseLaReference(releve) && releve.reference.provenance == Provenance::cible)
        for (size_t i = 0; i < lue.cibles.size() && visee == 0; ++i)
            if (lue.cibles[i].cible.nom == releve.reference.nom)
                visee = static_cast<int>(i) + 1;
    if (liste.getSelectedId() != visee)
        liste.setSelectedId(visee, juce::dontSendNotification);
}

} // namespace talve
