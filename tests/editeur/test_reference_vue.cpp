// La référence dans la fenêtre : chargée par le pied de la fenêtre, écoutée par le travailleur, puis dite
// (ligne de détail, légende « visé : référence », écarts mesurés à elle) ; un fichier refusé l'est en mots,
// et l'effacer rend la pente.
#include <gtest/gtest.h>
#include <unistd.h>

#include "editeur/contenu.h"
#include "editeur/correction.h"
#include "editeur/spectre.h"
#include "editeur/textes.h"
#include "essai/frequence.h"
#include "familles/familles.h"
#include "outils_test.h"
#include "processeur/match_processor.h"
#include "processeur/parametres.h"

namespace talve {
namespace {

using S = ArticleLegende::Sorte;

// La bulle d'une vue (getTooltip de JUCE n'est pas const).
juce::String bulle(const Spectre& vue) { return const_cast<Spectre&>(vue).getTooltip(); }

class ReferenceVue : public testing::Test {
protected:
    static constexpr double frequence = essai::frequenceEssai;
    static constexpr int bloc = 512;

    ReferenceVue()
    {
        // Hors ligne, comme un export : le travailleur prend la référence avant le bloc suivant.
        processeur.setNonRealtime(true);
        processeur.prepareToPlay(frequence, bloc);
        dossier.createDirectory();
    }
    ~ReferenceVue() override { dossier.deleteRecursively(); }

    juce::File fichierReference(const char* nom) { return test::ecrireReference(dossier.getChildFile(nom), frequence); }

    // Un peu de son (hors ligne, le travailleur suit chaque bloc), puis quelques tics de la fenêtre.
    void jouer(double secondes = 1.0)
    {
        juce::AudioBuffer<float> silence(2, bloc);
        juce::MidiBuffer midi;
        for (int b = 0; b < static_cast<int>(secondes * frequence / bloc); ++b) {
            silence.clear();
            processeur.processBlock(silence, midi);
        }
        for (int i = 0; i < 20; ++i)
            editeur.timerCallback();
    }

    const juce::String& detail() { return contenu().ligneExplication().texte(); }
    MatchEditor::Contenu& contenu() { return editeur.contenuEditeur(); }

    // Un dossier par processus : ctest lance chaque cas dans le sien, plusieurs à la fois.
    juce::File dossier = juce::File::getSpecialLocation(juce::File::tempDirectory)
                             .getNonexistentChildFile("talve-ref-" + juce::String(::getpid()), "");
    MatchProcessor processeur;
    MatchEditor editeur{processeur, [] { return true; }};
};

TEST_F(ReferenceVue, ChargeeViseeDiteEtEffacee)
{
    processeur.moteur.restaurerAppris(test::apprisReconnu(voix));
    test::automatiser(*processeur.parametres.getParameter(idParametre::reference), 1.0f);
    jouer();
    EXPECT_TRUE(detail().contains(utf8("Aucune référence chargée"))) << detail();

    contenu().reference().charger(fichierReference("Mix final.wav"));
    jouer(4.0);
    const auto& a = contenu().affichageCourant();
    ASSERT_TRUE(a.releve.reference.presente);
    ASSERT_TRUE(a.releve.copieAppris.surReference);
    EXPECT_TRUE(detail().contains(utf8("Visé : la référence « Mix final »"))) << detail();
    const auto t = contenu().spectre().trace();
    bool legende = false;
    for (const auto& article : t.legende)
        legende |= article.sorte == S::visee && article.texte == utf8("visé : référence « Mix final »");
    EXPECT_TRUE(legende);
    EXPECT_TRUE(ligneTitre(a).startsWith(utf8("écart à la référence"))) << ligneTitre(a);
    // La liste du bruit visé dit ce qui l'est à sa place, grisée ; la pente aussi est sans effet.
    auto& cible = contenu().listeCible();
    EXPECT_FALSE(cible.isEnabled());
    EXPECT_NEAR(cible.getAlpha(), opaciteInactive, 1.0f / 255);
    EXPECT_EQ(cible.getText(), utf8("Référence « Mix final »"));
    EXPECT_TRUE(cible.getTooltip().contains(utf8("VISER LA RÉFÉRENCE"))) << cible.getTooltip();
    EXPECT_EQ(test::valeurPropre(*processeur.parametres.getParameter(idParametre::cible)), 0.0f)
        << "le paramètre garde le bruit choisi";
    EXPECT_FALSE(contenu().curseur().isEnabled());
    EXPECT_EQ(contenu().reference().boutonEffacer().getButtonText(), utf8("EFFACER LA RÉFÉRENCE"));
    EXPECT_TRUE(bulle(contenu().spectre()).contains(utf8("pointillé rose = la forme de la référence visée")));
    const auto image = editeur.createComponentSnapshot(editeur.getLocalBounds());
    const auto capture = juce::File(TALVE_CAPTURES).getChildFile("reference.png");
    capture.getParentDirectory().createDirectory();
    capture.deleteFile();
    juce::FileOutputStream flux(capture);
    ASSERT_TRUE(flux.openedOk());
    ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(image, flux));

    // Un fichier qui n'est pas du son : refusé en mots, la référence d'avant reste.
    const auto texte = dossier.getChildFile("notes.wav");
    texte.replaceWithText("pas de l'audio");
    contenu().reference().charger(texte);
    jouer();
    EXPECT_TRUE(detail().startsWith(utf8("Référence refusée : notes.wav"))) << detail();
    EXPECT_TRUE(contenu().affichageCourant().releve.reference.presente);

    contenu().reference().boutonEffacer().onClick();
    jouer(2.0);
    EXPECT_FALSE(contenu().affichageCourant().releve.reference.presente);
    EXPECT_FALSE(contenu().affichageCourant().releve.copieAppris.surReference);
    EXPECT_TRUE(detail().contains(utf8("Aucune référence chargée"))) << detail();
    EXPECT_TRUE(cible.isEnabled());
    EXPECT_FLOAT_EQ(cible.getAlpha(), 1.0f);
    EXPECT_EQ(cible.getText(), utf8("Bruit rose (−3 dB/oct)")) << "le bruit choisi revient";
    EXPECT_TRUE(bulle(contenu().spectre()).contains(utf8("pointillé rose = la pente visée")));
}

} // namespace
} // namespace talve
