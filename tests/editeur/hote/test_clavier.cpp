// Au clavier seul : le focus visite chaque commande dans l'ordre de lecture, chacune se règle sans
// souris, et l'anneau de focus se voit. L'éditeur est construit ici, dans une fenêtre de l'écran : le
// focus du clavier est celui du serveur X, ces tests ont besoin de l'écran pour eux seuls.
#include <gtest/gtest.h>

#include <chrono>

#include "editeur/contenu.h"
#include "editeur/outils_test.h"
#include "familles/familles.h"
#include "processeur/match_processor.h"

namespace talve {
namespace {

using K = juce::KeyPress;

class Clavier : public testing::Test {
protected:
    Clavier()
    {
        processeur.prepareToPlay(48000.0, 512);
        editeur.addToDesktop(0);
        editeur.setVisible(true);
        pomper();
    }
    ~Clavier() override { editeur.removeFromDesktop(); }

    static void pomper(int ms = 30) { juce::MessageManager::getInstance()->runDispatchLoopUntil(ms); }
    MatchEditor::Contenu& contenu() { return editeur.contenuEditeur(); }
    static juce::Component* focus() { return juce::Component::getCurrentlyFocusedComponent(); }
    float valeur(const char* id)
    {
        auto& p = *processeur.parametres.getParameter(id);
        return p.convertFrom0to1(p.getValue());
    }

    // Une touche comme la fenêtre la reçoit ; la tabulation passe de commande en commande.
    void touche(const K& k, int fois = 1)
    {
        for (int i = 0; i < fois; ++i)
            editeur.getPeer()->handleKeyPress(k);
        pomper();
        editeur.timerCallback();
    }
    void taper(const juce::String& texte)
    {
        for (const auto c : texte)
            touche(K(static_cast<int>(c), {}, c));
    }

    // Entrée ouvre un dialogue sans bloquer la fenêtre ; il est annulé. Faux s'il ne s'est pas ouvert.
    bool entreePuisAnnuler()
    {
        touche(K(K::returnKey));
        if (!attendreQue([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }))
            return false;
        juce::Component::getCurrentlyModalComponent()->exitModalState(0);
        return attendreQue([] { return juce::Component::getCurrentlyModalComponent() == nullptr; });
    }

    template <typename Condition>
    static bool attendreQue(Condition condition)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < fin)
            pomper(5);
        return condition();
    }

    MatchProcessor processeur;
    MatchEditor editeur{processeur, [] { return true; }};
};

TEST_F(Clavier, LaTabulationAtteintEtRegleChaqueCommande)
{
    // Une écoute apprise, pour que « RÉÉCOUTER » ait quelque chose à refaire.
    processeur.moteur.restaurerAppris(test::apprisReconnu(voix));
    ASSERT_TRUE(test::attendreReleve(processeur, [](const Releve& r) { return r.familleUtilisee == voix; }));

    // L'hôte donne le clavier à la fenêtre ; la première commande de l'ordre de lecture le prend.
    editeur.grabKeyboardFocus();
    pomper();
    if (!editeur.getPeer()->isFocused())
        GTEST_SKIP() << "le serveur X n'a pas donné le focus à la fenêtre";
    ASSERT_EQ(focus(), &contenu().listeInstrument());
    touche(K(K::downKey));
    EXPECT_EQ(valeur("famille"), static_cast<float>(kick)) << "instrument : flèche vers le bas";

    touche(K(K::tabKey));
    ASSERT_EQ(focus(), &contenu().listeCible());
    touche(K(K::downKey), 3);
    EXPECT_EQ(valeur("cible"), 3.0f) << "bruit visé : jusqu'à la pente libre, qui rend la pente réglable";

    touche(K(K::tabKey));
    ASSERT_EQ(focus(), &contenu().curseur());
    touche(K(K::leftKey), 2);
    EXPECT_FLOAT_EQ(valeur("pente"), -4.0f) << "pente : deux pas de 0,5 vers la gauche";

    // La case de valeur de la pente se remplit au clavier, avec le vrai signe moins et la virgule.
    touche(K(K::tabKey));
    ASSERT_NE(dynamic_cast<juce::TextEditor*>(focus()), nullptr);
    ASSERT_TRUE(contenu().curseur().isParentOf(focus()));
    taper(juce::String::fromUTF8("−4,5"));
    touche(K(K::returnKey));
    EXPECT_FLOAT_EQ(valeur("pente"), -4.5f) << "pente saisie";
    ASSERT_NE(focus(), nullptr) << "la saisie finie, le clavier reste dans la case";
    EXPECT_TRUE(contenu().curseur().isParentOf(focus()));

    touche(K(K::tabKey));
    ASSERT_EQ(focus(), &contenu().boutonReecoute());
    touche(K(K::returnKey));
    EXPECT_TRUE(attendreQue([&] { return processeur.moteur.lireReleve().reecoute; })) << "RÉÉCOUTER : Entrée";

    touche(K(K::tabKey));
    ASSERT_EQ(focus(), &contenu().interrupteur());
    touche(K(K::spaceKey));
    EXPECT_EQ(valeur("bypass"), 1.0f) << "Bypass : Espace";

    touche(K(K::tabKey));
    ASSERT_EQ(focus(), &contenu().molette());
    touche(K(K::upKey), 3);
    EXPECT_FLOAT_EQ(valeur("amount"), 53.0f) << "Amount : trois pas vers le haut";
    touche(K(K::downKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_FLOAT_EQ(valeur("amount"), 43.0f) << "Amount : un grand pas vers le bas";

    // Au pied, la référence : « Charger une référence… » ouvre le choix d'un fichier, sans bloquer ; le
    // choix annulé ne charge rien.
    touche(K(K::tabKey));
    ASSERT_EQ(focus(), &contenu().reference().boutonCharger());
    ASSERT_TRUE(entreePuisAnnuler()) << "le choix du fichier s'ouvre";
    EXPECT_TRUE(contenu().reference().erreur().empty());
    EXPECT_FALSE(processeur.moteur.lireReleve().reference.presente);
    // « Garder comme cible… » demande un nom sans bloquer ; annulé, il ne garde rien. Sans side-chain branché,
    // « Viser le side-chain » est grisé : la tabulation passe à la liste des cibles.
    contenu().reference().boutonCharger().grabKeyboardFocus();
    touche(K(K::tabKey));
    ASSERT_EQ(focus(), &contenu().reference().boutonGarderCible());
    ASSERT_TRUE(entreePuisAnnuler()) << "le nom de la cible se demande";
    EXPECT_TRUE(contenu().reference().note().empty());
    EXPECT_TRUE(contenu().reference().bibliotheque().cibles.empty());
    contenu().reference().boutonGarderCible().grabKeyboardFocus();
    touche(K(K::tabKey));
    ASSERT_EQ(focus(), &contenu().reference().listeCibles());
    touche(K(K::tabKey));
    ASSERT_EQ(focus(), &contenu().reference().interrupteur());
    touche(K(K::spaceKey));
    EXPECT_EQ(valeur("reference"), 1.0f) << "viser la référence : Espace";

    touche(K(K::tabKey));
    ASSERT_EQ(focus(), &contenu().reference().boutonEffacer());
    touche(K(K::returnKey));
    EXPECT_FALSE(processeur.moteur.lireReleve().reference.presente) << "effacer : Entrée, sans référence rien à oublier";

    // La boucle se referme, et Maj+Tab revient en arrière.
    touche(K(K::tabKey));
    EXPECT_EQ(focus(), &contenu().listeInstrument());
    touche(K(K::tabKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_EQ(focus(), &contenu().reference().boutonEffacer());
}

// Chaque commande montre qu'elle a le clavier : ses pixels changent quand le focus lui arrive d'une autre
// commande, et rien d'autre ne bouge que ces deux-là.
TEST_F(Clavier, LAnneauDeFocusSeVoitSurChaqueCommande)
{
    processeur.parametres.getParameter("cible")->setValueNotifyingHost(1.0f); // la pente libre, active
    editeur.timerCallback();
    editeur.grabKeyboardFocus();
    pomper(100);
    if (!editeur.getPeer()->isFocused())
        GTEST_SKIP() << "le serveur X n'a pas donné le focus à la fenêtre";

    const auto image = [&] { return contenu().createComponentSnapshot(contenu().getLocalBounds()); };
    const auto donner = [&](juce::Component& c) {
        c.grabKeyboardFocus();
        pomper();
        return c.hasKeyboardFocus(true);
    };
    struct Cas { const char* nom; juce::Component* commande; const char* capture; };
    const Cas cas[] = {
        {"instrument", &contenu().listeInstrument(), nullptr}, {"bruit visé", &contenu().listeCible(), nullptr},
        {"pente libre", &contenu().curseur(), "focus_pente.png"}, {"réécouter", &contenu().boutonReecoute(), nullptr},
        {"bypass", &contenu().interrupteur(), "focus_bypass.png"}, {"amount", &contenu().molette(), nullptr},
    };
    for (const auto& c : cas) {
        auto& avant = c.commande == &contenu().molette() ? static_cast<juce::Component&>(contenu().listeInstrument())
                                                          : contenu().molette();
        ASSERT_TRUE(donner(avant)) << c.nom;
        const auto sans = image();
        ASSERT_TRUE(donner(*c.commande)) << c.nom;
        const auto avec = image();
        int changes = 0, ailleurs = 0;
        const auto zone = c.commande->getBoundsInParent(), zoneAvant = avant.getBoundsInParent();
        for (int y = 0; y < avec.getHeight(); ++y)
            for (int x = 0; x < avec.getWidth(); ++x)
                if (avec.getPixelAt(x, y) != sans.getPixelAt(x, y)) {
                    if (zone.contains(x, y))
                        ++changes;
                    else if (!zoneAvant.contains(x, y))
                        ++ailleurs;
                }
        EXPECT_GT(changes, 60) << c.nom << " : l'anneau se voit";
        EXPECT_EQ(ailleurs, 0) << c.nom << " : rien d'autre ne bouge";
        if (c.capture != nullptr) {
            const auto fichier = juce::File(TALVE_CAPTURES).getChildFile(c.capture);
            fichier.getParentDirectory().createDirectory();
            fichier.deleteFile();
            juce::FileOutputStream flux(fichier);
            ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(avec, flux));
        }
    }
}

} // namespace
} // namespace talve
