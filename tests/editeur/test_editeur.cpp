// La fenêtre : mise à l'échelle du dessin, listes liées aux paramètres, curseur de pente, captures des deux thèmes.
#include <gtest/gtest.h>

#include "editeur/contenu.h"
#include "editeur/palette.h"
#include "editeur/textes.h"
#include "familles/familles.h"
#include "outils_test.h"
#include "processeur/match_processor.h"

namespace talve {
namespace {

// Points du dessin dont la couleur ne dépend que du thème.
const juce::Point<float> pointFond{10, 10};
const juce::Point<float> pointBandeau{30, 540}; // au milieu du dégradé vertical du bandeau
const juce::Point<float> pointPastille{888, 39};
const juce::Point<float> pointCarte{27, 300};

// Colour halfway down the vertical gradient of the banner. The pixel read may sit slightly off the
// exact middle, which is why the callers allow a small difference.
juce::Colour milieuBandeau(const Palette& p) { return p.bandeauHaut.interpolatedWith(p.bandeauBas, 0.5f); }

class Editeur : public testing::Test {
protected:
    // The point is in drawing units and the product is truncated to a whole pixel: at 613 / 920,
    // the point (888, 39) falls at (591.7, 25.98) and is read at (591, 25).
    juce::Colour pixel(const juce::Image& image, juce::Point<float> p, float echelle = 1.0f)
    {
        return image.getPixelAt(static_cast<int>(p.x * echelle), static_cast<int>(p.y * echelle));
    }

    MatchEditor::Contenu& contenu() { return editeur.contenuEditeur(); }

    MatchProcessor processeur;
    // Declared before the editor, whose lambda reads it and may be called as early as the editor's
    // construction.
    bool systemeSombre = true;
    MatchEditor editeur{processeur, [this] { return systemeSombre; }};
};

TEST_F(Editeur, LeDessinSuitLaLargeurDeLaFenetre)
{
    const auto& p = Palette::sombre;
    struct Cas { int largeur, hauteur; float echelle; };
    // The width alone sets the scale. The heights are 668 times that scale, rounded: 1200 / 920 =
    // 1.304 gives 871.
    const Cas cas[] = {{920, 668, 1.0f}, {1840, 1336, 2.0f}, {613, 445, 613.0f / 920.0f}, {1200, 871, 1200.0f / 920.0f}};
    for (const auto& c : cas) {
        editeur.setSize(c.largeur, c.hauteur);
        const auto t = contenu().getTransform();
        EXPECT_FLOAT_EQ(t.mat00, c.echelle) << c.largeur;
        EXPECT_FLOAT_EQ(t.mat11, c.echelle) << c.largeur;
        EXPECT_EQ(contenu().getBounds(), juce::Rectangle<int>(0, 0, 920, 668)) << "le dessin garde ses unités";

        // Taken from the editor and not from its content, so the image includes the transform and
        // the points have to be scaled.
        const auto image = editeur.createComponentSnapshot(editeur.getLocalBounds());
        EXPECT_EQ(pixel(image, pointFond, c.echelle), p.fond) << c.largeur;
        EXPECT_LE(test::ecartCouleur(pixel(image, pointBandeau, c.echelle), milieuBandeau(p)), 3) << c.largeur;
        EXPECT_EQ(pixel(image, pointPastille, c.echelle), p.pastille) << c.largeur;
        EXPECT_EQ(pixel(image, pointCarte, c.echelle), p.carte) << c.largeur;
    }
}

TEST_F(Editeur, ListesLieesAuxParametres)
{
    auto& instrument = contenu().listeInstrument();
    ASSERT_EQ(instrument.getNumItems(), nbFamillesParametre);
    EXPECT_EQ(instrument.getItemText(0), "Auto") << "rien d'écouté encore";
    for (int i = 0; i < nbFamillesParametre; ++i) {
        // JUCE keeps id 0 for "nothing selected", so the entries start at 1.
        EXPECT_EQ(instrument.getItemId(i), i + 1);
        if (i > 0) {
            EXPECT_EQ(instrument.getItemText(i), utf8(nomFamille(i).c_str()));
        }
    }
    auto& cible = contenu().listeCible();
    // The order is that of the parameter's values: 0 for pink, 1 for white, 2 for brown, 3 for the
    // free slope.
    const char* const cibles[] = {"Bruit rose (−3 dB/oct)", "Bruit blanc (0 dB/oct)", "Bruit brun (−6 dB/oct)",
                                  "Pente libre"};
    ASSERT_EQ(cible.getNumItems(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cible.getItemText(i), utf8(cibles[i]));

    auto& famille = *processeur.parametres.getParameter("famille");
    test::automatiser(famille, 11.0f);
    EXPECT_EQ(instrument.getSelectedId(), 12) << "l'indice i du paramètre est l'élément i + 1";
    EXPECT_EQ(instrument.getText(), utf8("Cordes"));
    // With a synchronous notification the parameter has already changed when the call returns; id
    // 3 gives value 2.
    cible.setSelectedId(3, juce::sendNotificationSync);
    EXPECT_EQ(test::valeurPropre(*processeur.parametres.getParameter("cible")), 2.0f);
}

TEST_F(Editeur, PenteActiveSeulementEnPenteLibre)
{
    auto& curseur = contenu().curseur();
    auto& cible = *processeur.parametres.getParameter("cible");
    struct Etape { float cible; bool actif; float opacite; };
    const float grise = opaciteInactive;
    const Etape etapes[] = {{0, false, grise}, {3, true, 1.0f}, {1, false, grise}, {2, false, grise}, {3, true, 1.0f}};
    for (const auto& e : etapes) {
        test::automatiser(cible, e.cible);
        editeur.timerCallback();
        EXPECT_EQ(curseur.isEnabled(), e.actif) << "cible " << e.cible;
        EXPECT_NEAR(curseur.getAlpha(), e.opacite, 1.0f / 255) /* opacité sur 8 bits */ << "cible " << e.cible;
    }
}

TEST_F(Editeur, CapturesDesDeuxThemes)
{
    for (const bool sombre : {true, false}) {
        systemeSombre = sombre;
        editeur.appliquerTheme(sombre);
        const auto& p = sombre ? Palette::sombre : Palette::clair;
        // Taken from the content itself, which measures 920 by 668 whatever the size of the
        // window, so pixel() keeps its default scale of 1.
        const auto image = contenu().createComponentSnapshot(contenu().getLocalBounds());
        const auto fichier = juce::File(TALVE_CAPTURES).getChildFile(sombre ? "contenu_sombre.png" : "contenu_clair.png");
        fichier.getParentDirectory().createDirectory();
        // FileOutputStream writes at the end of an existing file; without this line the new PNG
        // would land after the old one.
        fichier.deleteFile();
        {
            juce::FileOutputStream flux(fichier);
            ASSERT_TRUE(flux.openedOk()) << fichier.getFullPathName();
            ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(image, flux));
        }
        EXPECT_EQ(pixel(image, pointFond), p.fond);
        EXPECT_LE(test::ecartCouleur(pixel(image, pointBandeau), milieuBandeau(p)), 2);
        EXPECT_EQ(pixel(image, pointPastille), p.pastille);
        EXPECT_EQ(pixel(image, pointCarte), p.carte);
        EXPECT_EQ(pixel(image, {704, 556}), p.bouton) << "RÉÉCOUTER au repos";
    }
}

// Le relevé du travailleur après une écoute restaurée.
bool releveAppris(const MatchProcessor& processeur, int reconnue)
{
    // Waiting for a finished listening is not enough. When a test restores a second result, the
    // report of the first already has appris set, and only the recognised family tells the two
    // apart.
    return test::attendreReleve(processeur, [&](const Releve& r) {
        return r.copieAppris.appris && r.copieAppris.reconnue == reconnue;
    });
}

TEST_F(Editeur, LaListeDitCeQueAutoAReconnu)
{
    auto& instrument = contenu().listeInstrument();
    processeur.prepareToPlay(48000.0, 512);
    processeur.moteur.restaurerAppris(test::apprisReconnu(voix));
    ASSERT_TRUE(releveAppris(processeur, voix));
    // The tick renames entry 0. The closed list must refresh its own text too, because that entry
    // is the selected one.
    editeur.timerCallback();
    EXPECT_EQ(instrument.getItemText(0), utf8("Auto · Voix"));
    EXPECT_EQ(instrument.getText(), utf8("Auto · Voix")) << "la liste fermée le montre tout de suite";
    EXPECT_EQ(instrument.getItemText(voix), utf8("Voix")) << "les autres éléments gardent leur nom";

    auto& famille = *processeur.parametres.getParameter("famille");
    test::automatiser(famille, cordes);
    processeur.moteur.restaurerAppris(test::apprisReconnu(kick));
    ASSERT_TRUE(releveAppris(processeur, kick));
    // Created after the automation above, so that it records only what the tick does.
    test::Journal gestes(processeur, famille);
    editeur.timerCallback();
    EXPECT_EQ(instrument.getItemText(0), utf8("Auto · Kick"));
    EXPECT_EQ(instrument.getText(), utf8("Cordes")) << "la liste fermée garde le choix à la main";
    EXPECT_EQ(gestes.gestes(), "") << "le paramètre ne bouge pas";
}

TEST_F(Editeur, ReecouterLeveLaDemandeDuMoteur)
{
    processeur.prepareToPlay(48000.0, 512);
    processeur.moteur.restaurerAppris(test::apprisReconnu(voix));
    ASSERT_TRUE(releveAppris(processeur, voix));
    EXPECT_FALSE(processeur.moteur.lireReleve().reecoute);
    auto& bouton = contenu().boutonReecoute();
    EXPECT_EQ(bouton.getButtonText(), utf8("RÉÉCOUTER"));
    // The handler is called directly, so no message loop is needed. The worker thread then picks
    // up the request in its own time, hence the wait below.
    bouton.onClick();
    EXPECT_TRUE(test::attendreReleve(processeur, [](const Releve& r) { return r.reecoute; }))
        << "le travailleur a pris la demande";
    EXPECT_EQ(test::valeurPropre(*processeur.parametres.getParameter("famille")), 0.0f);
}

TEST(OuvertureEditeur, OuvrirEtFermerPlusieursFoisNeLaisseRien)
{
    MatchProcessor processeur;
    auto& bureau = juce::Desktop::getInstance();
    const int fenetres = bureau.getNumComponents();
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::unique_ptr<juce::AudioProcessorEditor> editeur(processeur.createEditorIfNeeded());
        ASSERT_NE(editeur, nullptr);
        EXPECT_EQ(processeur.getActiveEditor(), editeur.get());
        editeur->addToDesktop(0);
        editeur->setVisible(true);
        EXPECT_EQ(bureau.getNumComponents(), fenetres + 1);
        // Comme l'enveloppe d'un hôte : le processeur apprend que sa fenêtre s'en va, puis elle s'en va.
        processeur.editorBeingDeleted(editeur.get());
        editeur.reset();
        EXPECT_EQ(processeur.getActiveEditor(), nullptr) << cycle;
        EXPECT_EQ(bureau.getNumComponents(), fenetres) << cycle;
    }
}

// Le pied dit la version (celle du projet) et le format chargé ; en LV2, qui ne transmet pas le nom de la
// piste, les lignes sous l'en-tête disent que la reconnaissance se fiera au son.
TEST(EditeurSelonLeFormat, PiedEtReconnaissance)
{
    struct Cas {
        juce::AudioProcessor::WrapperType format;
        const char* nomFormat;
        const char* reconnaissance;
        const char* detail;
        const char* capture;
    };
    const Cas cas[] = {
        {juce::AudioProcessor::wrapperType_VST3, " · VST3", "Piste sans nom",
         "Je reconnaîtrai l'instrument à la fin de l'écoute (le nom de la piste d'abord, puis le son). "
         "Les silences ne comptent pas.", nullptr},
        {juce::AudioProcessor::wrapperType_LV2, " · LV2", "Piste sans nom : en LV2, l'hôte ne le transmet pas",
         "Je reconnaîtrai l'instrument au son seul, à la fin de l'écoute (sans nom de piste en LV2). "
         "Les silences ne comptent pas.", "contenu_lv2.png"},
        {juce::AudioProcessor::wrapperType_Undefined, "", "Piste sans nom",
         "Je reconnaîtrai l'instrument à la fin de l'écoute (le nom de la piste d'abord, puis le son). "
         "Les silences ne comptent pas.", nullptr},
    };
    for (const auto& c : cas) {
        juce::AudioProcessor::setTypeOfNextNewPlugin(c.format);
        MatchProcessor processeur;
        juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);
        MatchEditor editeur{processeur, [] { return true; }};
        auto& contenu = editeur.contenuEditeur();
        contenu.composerTextes();
        EXPECT_EQ(contenu.ligneVersion(), "Talve " TALVE_VERSION + utf8(c.nomFormat)) << c.nomFormat;
        EXPECT_EQ(contenu.ligneInstrument().texte(), utf8(c.reconnaissance)) << c.nomFormat;
        EXPECT_EQ(contenu.ligneExplication().texte(), utf8(c.detail)) << c.nomFormat;
        if (c.capture != nullptr) {
            const auto image = contenu.createComponentSnapshot(contenu.getLocalBounds());
            const auto fichier = juce::File(TALVE_CAPTURES).getChildFile(c.capture);
            fichier.getParentDirectory().createDirectory();
            fichier.deleteFile();
            juce::FileOutputStream flux(fichier);
            ASSERT_TRUE(flux.openedOk()) << fichier.getFullPathName();
            ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(image, flux));
        }
    }
}

} // namespace
} // namespace talve
