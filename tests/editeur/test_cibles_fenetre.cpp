// La bibliothèque des cibles et le side-chain dans la fenêtre : la liste montre les cibles et dit les fichiers
// sautés sans jamais attendre, choisir une cible la vise exactement comme une référence chargée, la piste apprise
// se garde comme cible, plusieurs fichiers chargés d'un coup en apprennent une sans bloquer la fenêtre, et
// « Viser le side-chain » ne sert que branché.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

#include "cibles/bibliotheque.h"
#include "editeur/contenu.h"
#include "essai/cible_essai.h"
#include "outils_test.h"
#include "processeur/match_processor.h"
#include "processeur/parametres.h"

namespace talve {
namespace {

namespace fs = std::filesystem;
constexpr double frequence = 48000.0;

// Un spectre de voix penché, avec une bosse : une zone et une correction nettes.
Bandes spectreVoix()
{
    Bandes s{};
    for (int j = 0; j < nbBandes; ++j)
        s[static_cast<size_t>(j)] = -20.0f - 0.4f * static_cast<float>(j) + (j >= 30 && j < 36 ? 6.0f : 0.0f);
    return s;
}

Appris voixApprise()
{
    auto a = test::apprisReconnu(voix);
    a.spectre = spectreVoix();
    a.bruit.fill(niveauAbsent);
    return a;
}

// Penchée, ondulée d'une bosse par octave.
CiblePerso cible(const std::string& nom, float pente)
{
    Bandes s{};
    for (int j = 0; j < nbBandes; ++j)
        s[static_cast<size_t>(j)] = pente * static_cast<float>(j - 30) + (j % 12 < 6 ? 2.0f : -2.0f);
    return essai::cibleDEssai(nom, s);
}

class CiblesFenetre : public testing::Test {
protected:
    CiblesFenetre()
    {
        vider();
        processeur.prepareToPlay(frequence, 512);
    }
    ~CiblesFenetre() override { vider(); }

    static void vider()
    {
        std::error_code ec;
        fs::remove_all(dossierCibles(), ec);
    }
    CommandesReference& commandes() { return editeur.contenuEditeur().reference(); }
    void rafraichir() { editeur.timerCallback(); }
    juce::String detail() { return editeur.contenuEditeur().ligneExplication().texte(); }
    juce::String pastille() { return editeur.contenuEditeur().lignePastille().texte(); }
    float valeur(const char* id)
    {
        auto& p = *processeur.parametres.getParameter(id);
        return p.convertFrom0to1(p.getValue());
    }

    MatchProcessor processeur;
    MatchEditor editeur{processeur, [] { return true; }};
};

// Les cibles par leur nom, puis chaque fichier sauté avec sa raison, sans qu'on puisse le choisir ; un tube dans
// le dossier ne fait rien attendre.
TEST_F(CiblesFenetre, LaListeMontreLesCiblesEtDitLesFichiersSautes)
{
    ASSERT_EQ(ecrireCible(dossierCibles(), cible("Voix de l'album", 0.1f)).erreur, "");
    ASSERT_EQ(ecrireCible(dossierCibles(), cible("Mix client", -0.1f)).erreur, "");
    const std::string bon = texteCible(cible("Autre", 0.0f));
    const struct {
        const char* fichier;
        std::string texte;
        const char* raison;
    } sautes[] = {
        {"enorme.cible", bon + std::string(octetsCibleMax, '#'), "trop gros"},
        {"etranger.cible", std::string("RIFF\0\0\0\0WAVE", 12), "pas une cible"},
        {"tronque.cible", bon.substr(0, bon.size() / 3), "bande"},
        {"vide.cible", "", "vide"},
    };
    for (const auto& s : sautes)
        std::ofstream(dossierCibles() / s.fichier, std::ios::binary) << s.texte;
    ASSERT_EQ(mkfifo((dossierCibles() / "tube.cible").c_str(), 0600), 0);

    const auto debut = std::chrono::steady_clock::now();
    commandes().relireBibliotheque();
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(1));
    auto& liste = commandes().listeCibles();
    EXPECT_EQ(liste.getTextWhenNothingSelected(), utf8("Cibles de la bibliothèque (5 fichiers sautés)"));
    ASSERT_EQ(liste.getNumItems(), 2 + 5);
    EXPECT_EQ(liste.getItemText(0), "Mix client");
    EXPECT_EQ(liste.getItemText(1), utf8("Voix de l'album"));
    EXPECT_TRUE(liste.isItemEnabled(liste.getItemId(0)));
    // Après les cibles, sous leur titre, par nom de fichier.
    std::map<juce::String, juce::String> textes;
    for (int i = 2; i < liste.getNumItems(); ++i) {
        const auto texte = liste.getItemText(i);
        textes[texte.upToFirstOccurrenceOf(" : ", false, false)] = texte;
        EXPECT_FALSE(liste.isItemEnabled(liste.getItemId(i))) << texte;
    }
    for (const auto& s : sautes)
        EXPECT_TRUE(textes[s.fichier].contains(utf8(s.raison))) << s.fichier << " : " << textes[s.fichier];
    EXPECT_TRUE(textes.count("tube.cible") == 1);
}

// Choisie dans la liste, une cible est visée comme le serait une référence chargée du même spectre : même dessin,
// mêmes cloches ; la fenêtre dit laquelle.
TEST_F(CiblesFenetre, ChoisirUneCibleLaViseCommeUneReferenceChargee)
{
    const auto c = cible("Mix client", -0.1f);
    ASSERT_EQ(ecrireCible(dossierCibles(), c).erreur, "");
    processeur.moteur.restaurerAppris(voixApprise());
    ASSERT_TRUE(test::attendreReleve(processeur, [](const Releve& r) { return r.copieAppris.appris; }));
    commandes().relireBibliotheque();
    commandes().listeCibles().setSelectedId(1, juce::sendNotificationSync);
    ASSERT_TRUE(test::attendreReleve(processeur, [](const Releve& r) { return r.copieAppris.surReference; }));
    EXPECT_EQ(valeur(idParametre::reference), 1.0f) << "choisir, c'est viser";
    const auto parLaListe = processeur.moteur.lireReleve();
    EXPECT_EQ(parLaListe.reference.provenance, Provenance::cible);
    EXPECT_EQ(processeur.moteur.referenceAEnregistrer().nom, "Mix client");

    MatchProcessor avecUnFichier;
    avecUnFichier.prepareToPlay(frequence, 512);
    Reference chargee = parLaListe.reference;
    chargee.provenance = Provenance::fichier;
    avecUnFichier.moteur.viserReference(chargee);
    test::automatiser(*avecUnFichier.parametres.getParameter(idParametre::reference), 1.0f);
    avecUnFichier.moteur.restaurerAppris(voixApprise());
    ASSERT_TRUE(test::attendreReleve(avecUnFichier, [](const Releve& r) { return r.copieAppris.surReference; }));
    const auto parUnFichier = avecUnFichier.moteur.lireReleve();
    EXPECT_EQ(parLaListe.reglage.gains, parUnFichier.reglage.gains);
    EXPECT_EQ(parLaListe.dessin.correction, parUnFichier.dessin.correction);
    EXPECT_EQ(parLaListe.dessin.visee, parUnFichier.dessin.visee);

    rafraichir();
    EXPECT_EQ(commandes().listeCibles().getText(), "Mix client");
    EXPECT_EQ(editeur.contenuEditeur().listeCible().getText(), utf8("Cible « Mix client »"));
    EXPECT_TRUE(detail().contains(utf8("Visé : la cible « Mix client ».")));
}

// La piste apprise devient une cible de la bibliothèque : sa forme, sa famille, son nom de piste ; avant la fin de
// l'écoute, rien n'est gardé et la fenêtre dit pourquoi.
TEST_F(CiblesFenetre, LaPisteApprisSeGardeCommeCible)
{
    commandes().garder("Trop tôt");
    EXPECT_EQ(commandes().note(), "Cible pas gardée : la piste n'a pas encore fini son écoute");
    EXPECT_FALSE(fs::exists(dossierCibles()));

    processeur.moteur.restaurerAppris(voixApprise());
    ASSERT_TRUE(test::attendreReleve(processeur, [](const Releve& r) { return r.familleUtilisee == voix; }));
    rafraichir();
    EXPECT_TRUE(commandes().boutonGarderCible().isEnabled());
    commandes().garder("Ma voix");
    EXPECT_EQ(commandes().note(), utf8("Cible « Ma voix » apprise de « Lead Vox » et enregistrée dans la bibliothèque "
                                       "(ma-voix.cible)").toStdString());
    const auto lue = lireCible(dossierCibles() / "ma-voix.cible");
    ASSERT_TRUE(lue.cible.has_value()) << lue.erreur;
    EXPECT_EQ(lue.cible->famille, voix);
    EXPECT_EQ(lue.cible->origines, std::vector<std::string>{"Lead Vox"});
    EXPECT_EQ(lue.cible->secondes, 20.0);
    // La même forme, le niveau moyen ôté.
    const auto s = spectreVoix();
    for (size_t j = 1; j < s.size(); ++j)
        EXPECT_NEAR(lue.cible->spectre[j] - lue.cible->spectre[0], s[j] - s[0], 1e-4) << j;
    ASSERT_EQ(commandes().listeCibles().getNumItems(), 1);
    EXPECT_EQ(commandes().listeCibles().getItemText(0), "Ma voix");
    rafraichir();
    EXPECT_TRUE(detail().startsWith(utf8("Cible « Ma voix » apprise"))) << detail();

    // Par le bouton : le nom de la piste proposé, un autre tapé, « Garder ».
    commandes().boutonGarderCible().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    auto* dialogue = dynamic_cast<juce::AlertWindow*>(juce::Component::getCurrentlyModalComponent());
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->getTextEditorContents("nom"), "Lead Vox");
    dialogue->getTextEditor("nom")->setText(utf8("Voix du refrain"));
    dialogue->exitModalState(1);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    EXPECT_TRUE(fs::exists(dossierCibles() / "voix-du-refrain.cible")) << commandes().note();
    EXPECT_EQ(commandes().listeCibles().getNumItems(), 2);
}

// Plusieurs fichiers d'un coup : la fenêtre rend la main tout de suite, la pastille compte les fichiers, puis la
// cible apprise entre dans la bibliothèque et dans la liste. Un fichier refusé ou un nom vide n'apprend rien.
TEST_F(CiblesFenetre, PlusieursFichiersApprennentUneCibleSansBloquer)
{
    const auto dossier = juce::File(dossierCibles().parent_path().parent_path().string()).getChildFile("sons");
    dossier.createDirectory();
    const juce::Array<juce::File> fichiers{
        test::ecrireReference(dossier.getChildFile("a.wav"), frequence),
        test::ecrireReference(dossier.getChildFile("b.wav"), frequence, {{250.0, 2.0, 5.0f}}),
        test::ecrireReference(dossier.getChildFile("c.wav"), frequence, {{4000.0, 2.0, -5.0f}})};
    dossier.getChildFile("notes.txt").replaceWithText("pas un son");

    commandes().apprendre({fichiers[0], dossier.getChildFile("notes.txt")}, "Refusée");
    EXPECT_TRUE(juce::String(commandes().erreur()).contains("notes.txt")) << commandes().erreur();
    commandes().apprendre(fichiers, "  ");
    EXPECT_EQ(commandes().erreur(), "le nom de la cible est vide");

    const auto debut = std::chrono::steady_clock::now();
    commandes().apprendre(fichiers, "Trois mixes");
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(500)) << "la fenêtre n'attend pas";
    EXPECT_EQ(commandes().erreur(), "");
    ASSERT_TRUE(test::attendreReleve(processeur, [](const Releve& r) { return r.fichiersReference == 3; }));
    rafraichir();
    EXPECT_TRUE(pastille().startsWith("CIBLE ")) << pastille();
    EXPECT_TRUE(pastille().contains("/3")) << pastille();
    ASSERT_TRUE(test::attendreReleve(processeur, [](const Releve& r) { return !r.messageReference.empty(); }));
    rafraichir();
    EXPECT_TRUE(fs::exists(dossierCibles() / "trois-mixes.cible"));
    ASSERT_EQ(commandes().listeCibles().getNumItems(), 1);
    EXPECT_EQ(commandes().listeCibles().getItemText(0), "Trois mixes");
    EXPECT_EQ(processeur.moteur.lireReleve().reference.nom, "Trois mixes") << "la cible apprise est en place";
    EXPECT_TRUE(detail().startsWith(utf8("Cible « Trois mixes » apprise de 3 fichiers"))) << detail();
    dossier.deleteRecursively();
}

// Sans side-chain branché, le bouton est grisé ; branché, il fait écouter le side-chain et le vise.
TEST_F(CiblesFenetre, ViserLeSideChainQuandIlEstBranche)
{
    rafraichir();
    EXPECT_FALSE(commandes().boutonViserSideChain().isEnabled());

    using Ensemble = juce::AudioChannelSet;
    processeur.releaseResources();
    ASSERT_TRUE(processeur.setBusesLayout({{Ensemble::stereo(), Ensemble::mono()}, {Ensemble::stereo()}}));
    processeur.prepareToPlay(frequence, 512);
    rafraichir();
    ASSERT_TRUE(commandes().boutonViserSideChain().isEnabled());
    commandes().boutonViserSideChain().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_EQ(valeur(idParametre::reference), 1.0f);
    ASSERT_TRUE(test::attendreReleve(processeur, [](const Releve& r) { return r.sideChainEnEcoute; }));
    rafraichir();
    EXPECT_EQ(pastille(), utf8("SIDE-CHAIN… 0 / 20 s de son"));
    EXPECT_TRUE(detail().startsWith(utf8("J'écoute le side-chain"))) << detail();
    commandes().boutonEffacer().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    ASSERT_TRUE(test::attendreReleve(processeur, [](const Releve& r) { return !r.referenceEnEcoute; }));
    EXPECT_FALSE(processeur.moteur.ecouteSideChain.load());
}

} // namespace
} // namespace talve
