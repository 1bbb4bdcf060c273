// Ce qu'un lecteur d'écran lit de la fenêtre, par l'accessibilité de JUCE (la couche que lisent les ponts
// des plates-formes) : rôles, noms, valeurs, actions, état après une action, annonces des changements.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "editeur/contenu.h"
#include "editeur/textes.h"
#include "familles/familles.h"
#include "outils_test.h"
#include "processeur/match_processor.h"

namespace talve {
namespace {

using Role = juce::AccessibilityRole;
using Action = juce::AccessibilityActionType;
using Priorite = juce::AccessibilityHandler::AnnouncementPriority;

// Expected texts hold accents, long dashes and a true minus sign. juce::String's plain const char*
// constructor expects ASCII, so the UTF-8 literals are decoded here first.
juce::String u(const char* texte) { return utf8(texte); }

// L'éditeur dans une fenêtre : JUCE ne crée les gestionnaires d'accessibilité que pour ce qui est affiché.
class Acces : public testing::Test {
protected:
    Acces()
    {
        editeur.addToDesktop(0);
        editeur.setVisible(true);
        // Each announcement is appended in the order it is made, text and priority together, so a
        // test can see whether something was said twice or in the wrong order.
        contenu().remplacerAnnonceur([this](const juce::String& texte, Priorite priorite) {
            annonces.push_back({texte, priorite});
        });
    }
    ~Acces() override { editeur.removeFromDesktop(); }

    MatchEditor::Contenu& contenu() { return editeur.contenuEditeur(); }
    juce::AccessibilityHandler& acces(juce::Component& c)
    {
        auto* h = c.getAccessibilityHandler();
        EXPECT_NE(h, nullptr);
        return *h;
    }
    // Roles without a value interface, such as plain buttons, read as an empty string, so the
    // table of expected nodes can state that a control has no value.
    static juce::String valeur(juce::AccessibilityHandler& h)
    {
        return h.getValueInterface() != nullptr ? h.getValueInterface()->getCurrentValueAsString() : juce::String();
    }
    juce::RangedAudioParameter& parametre(const char* id) { return *processeur.parametres.getParameter(id); }
    void pomper(int ms = 50) { juce::MessageManager::getInstance()->runDispatchLoopUntil(ms); }

    // The editor works on this processor, so the processor is declared first and destroyed after
    // it.
    MatchProcessor processeur;
    MatchEditor editeur{processeur, [] { return true; }};
    std::vector<std::pair<juce::String, Priorite>> annonces;
};

// L'arbre tel que la fenêtre le donne, dans l'ordre de lecture : l'en-tête, les deux cartes, le bandeau.
TEST_F(Acces, LArbreDansLOrdreDeLecture)
{
    test::automatiser(parametre("cible"), 3.0f); // la pente libre n'est lisible que quand elle agit
    editeur.timerCallback();
    struct Noeud { Role role; const char* titre; const char* valeur; const char* description; };
    const Noeud attendus[] = {
        {Role::staticText, "EN ATTENTE DU SON · lance la lecture", "EN ATTENTE DU SON · lance la lecture", ""},
        {Role::staticText, "Piste sans nom", "Piste sans nom", ""},
        {Role::staticText,
         "Je reconnaîtrai l'instrument à la fin de l'écoute (le nom de la piste d'abord, puis le son). Les silences ne comptent pas.",
         "Je reconnaîtrai l'instrument à la fin de l'écoute (le nom de la piste d'abord, puis le son). Les silences ne comptent pas.",
         ""},
        {Role::image, "Spectre moyen de ta piste", "", "Lance la lecture : j'écoute ta piste tout seul."},
        {Role::image, "Correction", "", ""},
        {Role::comboBox, "Auto", "Auto", "Instrument"},
        {Role::comboBox, "Pente libre", "Pente libre", "Bruit visé"},
        {Role::slider, "Pente libre", "-3,0 dB/oct", ""},
        {Role::button, "Réécouter", "", ""},
        {Role::toggleButton, "Bypass", "", ""},
        {Role::slider, "Amount", "50 %", ""},
        {Role::button, "Charger une référence", "", ""},
        {Role::comboBox, "", "", "Cibles de la bibliothèque"},
        {Role::toggleButton, "Viser la référence", "", ""},
        {Role::button, "Effacer la référence", "", ""},
    };
    std::vector<juce::AccessibilityHandler*> lus;
    for (auto* h : acces(editeur).getChildren())
        if (dynamic_cast<juce::ResizableCornerComponent*>(&h->getComponent()) == nullptr)
            lus.push_back(h);
    ASSERT_EQ(lus.size(), std::size(attendus));
    for (size_t i = 0; i < lus.size(); ++i) {
        const auto& a = attendus[i];
        auto& h = *lus[i];
        EXPECT_EQ(h.getRole(), a.role) << i;
        EXPECT_EQ(h.getTitle(), u(a.titre)) << i;
        EXPECT_EQ(valeur(h), u(a.valeur)) << i;
        EXPECT_EQ(h.getDescription(), u(a.description)) << i;
        if (a.role != Role::staticText) {
            EXPECT_TRUE(h.getHelp().isNotEmpty()) << i << " : l'aide est la bulle de la commande";
        }
    }
}

TEST_F(Acces, LaMoletteEstUnCurseurQueLeLecteurRegle)
{
    auto& amount = parametre("amount");
    // The journal shows what the host sees of this parameter: "[" when a gesture opens, v for a
    // value sent, "]" when the gesture closes.
    test::Journal gestes(processeur, amount);
    auto& h = acces(contenu().molette());
    EXPECT_EQ(h.getRole(), Role::slider);
    EXPECT_EQ(h.getTitle(), "Amount");
    auto* v = h.getValueInterface();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->isReadOnly());
    const auto plage = v->getRange();
    ASSERT_TRUE(plage.isValid());
    EXPECT_EQ(plage.getMinimumValue(), 0.0);
    EXPECT_EQ(plage.getMaximumValue(), 200.0);
    EXPECT_EQ(plage.getInterval(), 1.0) << "le pas des flèches du clavier";

    // Monter ou descendre d'un pas, comme le font les ponts des plates-formes : valeur ± pas, bornée.
    const auto pas = [&](double sens) {
        // At 200, a step up asks for jlimit(0, 200, 201) = 200, the value already held, and no
        // gesture may then reach the host.
        v->setValue(juce::jlimit(plage.getMinimumValue(), plage.getMaximumValue(),
                                 v->getCurrentValue() + sens * plage.getInterval()));
    };
    struct Cas { const char* nom; std::function<void()> faire; float attendu; const char* texte; const char* gestes; };
    // The rows run in sequence, each starting from the value the previous one left: 50, 51, 50,
    // 75, 200, 200, 33.3, 0. Input out of range is clamped, 500 to 200 and −20 to 0. The parameter
    // keeps 33.3 while the text shows the whole number 33.
    const Cas cas[] = {
        {"monter d'un pas", [&] { pas(+1); }, 51, "51 %", "[v]"},
        {"descendre d'un pas", [&] { pas(-1); }, 50, "50 %", "[v]"},
        {"valeur posée", [&] { v->setValue(75.0); }, 75, "75 %", "[v]"},
        {"valeur au-delà de la plage", [&] { v->setValue(500.0); }, 200, "200 %", "[v]"},
        {"monter à la butée : rien", [&] { pas(+1); }, 200, "200 %", ""},
        {"texte avec virgule", [&] { v->setValueAsString(u("33,3 %")); }, 33.3f, "33 %", "[v]"},
        {"texte négatif, vrai moins", [&] { v->setValueAsString(u("−20 %")); }, 0, "0 %", "[v]"},
    };
    for (const auto& c : cas) {
        gestes.vider();
        c.faire();
        EXPECT_NEAR(test::valeurPropre(amount), c.attendu, 0.01f) << c.nom;
        EXPECT_EQ(v->getCurrentValueAsString(), u(c.texte)) << c.nom;
        EXPECT_EQ(gestes.gestes(), c.gestes) << c.nom << " : un geste complet par réglage";
    }
    test::automatiser(amount, 120.0f);
    EXPECT_EQ(v->getCurrentValueAsString(), "120 %") << "l'automation de l'hôte se lit aussi";
}

TEST_F(Acces, LInterrupteurEstUnBoutonABasculeQuOnPresse)
{
    auto& bypass = parametre("bypass");
    auto& h = acces(contenu().interrupteur());
    EXPECT_EQ(h.getRole(), Role::toggleButton);
    EXPECT_EQ(h.getTitle(), "Bypass");
    EXPECT_TRUE(h.getActions().contains(Action::press));
    EXPECT_TRUE(h.getActions().contains(Action::toggle));
    EXPECT_TRUE(h.getCurrentState().isCheckable());
    EXPECT_FALSE(h.getCurrentState().isChecked());

    // Both actions flip the state, so from the initial off the sequence is on, off, on, off.
    struct Etape { Action action; bool coche; };
    for (const auto& e : {Etape{Action::press, true}, Etape{Action::press, false}, Etape{Action::toggle, true},
                          Etape{Action::toggle, false}}) {
        ASSERT_TRUE(h.getActions().invoke(e.action));
        EXPECT_EQ(test::valeurPropre(bypass) > 0.5f, e.coche);
        EXPECT_EQ(h.getCurrentState().isChecked(), e.coche) << "l'état suit le paramètre";
    }
    test::automatiser(bypass, 1.0f);
    EXPECT_TRUE(h.getCurrentState().isChecked()) << "le Bypass de l'hôte se lit aussi";
}

TEST_F(Acces, ReecouterEstUnBoutonQuOnPresse)
{
    struct Ecoute : juce::Button::Listener {
        void buttonClicked(juce::Button*) override { ++clics; }
        int clics = 0;
    } ecoute;
    auto& bouton = contenu().boutonReecoute();
    bouton.addListener(&ecoute);
    auto& h = acces(bouton);
    EXPECT_EQ(h.getRole(), Role::button);
    EXPECT_EQ(h.getTitle(), u("Réécouter"));
    ASSERT_TRUE(h.getActions().invoke(Action::press));
    // The press action only posts the click as a message, so the listener counts it once the loop
    // has run.
    pomper();
    EXPECT_EQ(ecoute.clics, 1);
    // The button belongs to the fixture and outlives ecoute, a local of this test, so it has to
    // forget the listener first.
    bouton.removeListener(&ecoute);
}

// Un changement d'état de la pastille s'annonce ; le compte des secondes pendant l'écoute, non.
TEST_F(Acces, LesChangementsDEtatSAnnoncent)
{
    auto& pastille = acces(const_cast<TexteLisible&>(contenu().lignePastille()));
    editeur.timerCallback();
    EXPECT_TRUE(annonces.empty()) << "l'ouverture ne s'annonce pas";

    test::automatiser(parametre("bypass"), 1.0f);
    editeur.timerCallback();
    EXPECT_EQ(pastille.getTitle(), u("BYPASS · le son d'origine, même volume"));
    test::automatiser(parametre("bypass"), 0.0f);
    // Two ticks in the same state: the exact comparison below fails if the second one announces it
    // again.
    editeur.timerCallback();
    editeur.timerCallback();
    using A = std::pair<juce::String, Priorite>;
    EXPECT_EQ(annonces, (std::vector<A>{{u("BYPASS · le son d'origine, même volume"), Priorite::medium},
                                        {u("EN ATTENTE DU SON · lance la lecture"), Priorite::medium}}));

    // Trois secondes de son joué : la pastille compte, une seule annonce pour l'écoute qui commence.
    annonces.clear();
    processeur.prepareToPlay(48000.0, 512);
    juce::AudioBuffer<float> tampon(2, 512);
    juce::MidiBuffer midi;
    juce::Random aleatoire(3);
    juce::StringArray comptes;
    const auto debut = std::chrono::steady_clock::now();
    // 144000 / 512 gives 281 whole blocks, just under three seconds of sound.
    for (int b = 0; b < 3 * 48000 / 512; ++b) {
        for (int i = 0; i < 512; ++i)
            tampon.setSample(0, i, 0.3f * (2.0f * aleatoire.nextFloat() - 1.0f));
        tampon.copyFrom(1, 0, tampon, 0, 0, 512);
        processeur.processBlock(tampon, midi);
        // Block b ends its wait at (b + 1) * 512 / 48000 / 10 seconds, ten times faster than
        // playback, so the whole pass takes about 0.3 s. The pauses leave time for the worker
        // thread, and deadlines counted from debut don't add up sleep errors.
        std::this_thread::sleep_until(debut + std::chrono::duration<double>((b + 1) * 512 / 48000.0 / 10.0));
        // Sixteen blocks are about 0.17 s of sound, so the title is read 18 times in the loop.
        // Duplicates are dropped, which makes comptes.size() the number of different texts.
        if (b % 16 == 0) {
            editeur.timerCallback();
            comptes.addIfNotAlreadyThere(pastille.getTitle());
        }
    }
    // The last block, number 280, is not a multiple of 16, so the final state needs a tick of its
    // own.
    editeur.timerCallback();
    comptes.addIfNotAlreadyThere(pastille.getTitle());
    EXPECT_GE(comptes.size(), 3) << comptes.joinIntoString(" | ") << " : la pastille a compté";
    // Exactly one, although the title took several values: the passing seconds are shown but not
    // spoken. ASSERT also protects the read of annonces[0] below.
    ASSERT_EQ(annonces.size(), 1u);
    EXPECT_TRUE(annonces[0].first.startsWith(u("J'ÉCOUTE… "))) << annonces[0].first;
}

// Ce que l'instrument reconnu et le détail disent d'une écoute finie s'annonce aussi.
TEST_F(Acces, LaReconnaissanceSAnnonce)
{
    processeur.prepareToPlay(48000.0, 512);
    processeur.moteur.restaurerAppris(test::apprisReconnu(voix));
    // The restored listening reaches the report through the worker thread, so the test waits until
    // the family is in use before the tick that displays it.
    ASSERT_TRUE(test::attendreReleve(processeur, [](const Releve& r) { return r.familleUtilisee == voix; }));
    editeur.timerCallback();
    const auto reconnaissance = u("Reconnu : Voix — d'après le nom de la piste « Lead Vox »");
    EXPECT_EQ(acces(const_cast<TexteLisible&>(contenu().ligneInstrument())).getTitle(), reconnaissance);
    const auto annoncee = [&](const juce::String& texte) {
        return std::any_of(annonces.begin(), annonces.end(), [&](const auto& a) { return a.first == texte; });
    };
    EXPECT_TRUE(annoncee(reconnaissance));
    // Compared with what the detail line shows and not with a fixed sentence, so rewording it
    // doesn't break this test.
    EXPECT_TRUE(annoncee(contenu().ligneExplication().texte()));
}

} // namespace
} // namespace talve
