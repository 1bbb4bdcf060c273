// La fenêtre après une vraie écoute de « Lead Vox », à sa plus petite, à sa plus grande et à sa taille de
// conception, dans les deux thèmes, visant la pente, une référence, puis une cible apprise de deux fichiers :
// les captures de build/captures, à regarder.
#include <gtest/gtest.h>
#include <unistd.h>

#include "editeur/contenu.h"
#include "essai/frequence.h"
#include "hote/piste.h"
#include "outils_test.h"
#include "processeur/match_processor.h"
#include "processeur/parametres.h"

namespace talve {
namespace {

constexpr double frequence = essai::frequenceEssai;
constexpr int bloc = 512;

class Captures : public testing::Test {
protected:
    Captures()
    {
        // Hors ligne, comme un export : le travailleur suit chaque bloc.
        processeur.setNonRealtime(true);
        processeur.prepareToPlay(frequence, bloc);
        juce::AudioProcessor::TrackProperties proprietes;
        proprietes.name = "Lead Vox";
        processeur.updateTrackProperties(proprietes);
        dossier.createDirectory();
    }
    ~Captures() override { dossier.deleteRecursively(); }

    void jouer(hote::PisteInegale& piste, double secondes)
    {
        juce::AudioBuffer<float> tampon(2, bloc);
        juce::MidiBuffer midi;
        for (int b = 0; b < static_cast<int>(secondes * frequence / bloc); ++b) {
            piste.remplir(tampon);
            processeur.processBlock(tampon, midi);
        }
        for (int i = 0; i < 40; ++i)
            editeur.timerCallback();
    }

    juce::File reference() { return test::ecrireReference(dossier.getChildFile("Mix final.wav"), frequence); }

    // La fenêtre entière à chaque taille, dans chaque thème.
    void capturer(const char* etat)
    {
        struct Taille { const char* nom; int largeur, hauteur; };
        const Taille tailles[] = {{"613", 613, 445}, {"920", 920, 668}, {"1840", 1840, 1336}};
        for (const bool sombre : {true, false}) {
            systemeSombre = sombre;
            editeur.appliquerTheme(sombre);
            for (const auto& t : tailles) {
                editeur.setSize(t.largeur, t.hauteur);
                const auto image = editeur.createComponentSnapshot(editeur.getLocalBounds());
                const auto nom = juce::String("fenetre_") + t.nom + "_" + (sombre ? "sombre" : "clair") + "_" + etat + ".png";
                const auto fichier = juce::File(TALVE_CAPTURES).getChildFile(nom);
                fichier.getParentDirectory().createDirectory();
                fichier.deleteFile();
                juce::FileOutputStream flux(fichier);
                ASSERT_TRUE(flux.openedOk()) << fichier.getFullPathName();
                ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(image, flux));
            }
        }
    }

    juce::File dossier = juce::File::getSpecialLocation(juce::File::tempDirectory)
                             .getNonexistentChildFile("talve-captures-" + juce::String(::getpid()), "");
    MatchProcessor processeur;
    bool systemeSombre = true;
    MatchEditor editeur{processeur, [this] { return systemeSombre; }};
};

TEST_F(Captures, PenteEtReferenceAuxTaillesExtremesDansLesDeuxThemes)
{
    hote::PisteInegale piste(frequence, 42);
    jouer(piste, 26.0);
    ASSERT_TRUE(editeur.contenuEditeur().affichageCourant().courbePresente);
    capturer("pente");

    editeur.contenuEditeur().reference().charger(reference());
    test::automatiser(*processeur.parametres.getParameter(idParametre::reference), 1.0f);
    jouer(piste, 4.0);
    ASSERT_TRUE(editeur.contenuEditeur().affichageCourant().releve.copieAppris.surReference);
    capturer("reference");

    // Hors ligne, les blocs attendent que le travailleur ait écouté les deux fichiers.
    const auto autre = test::ecrireReference(dossier.getChildFile("Mix client.wav"), frequence,
                                             {{250.0, 2.0, 5.0f}, {5000.0, 2.0, 4.0f}});
    editeur.contenuEditeur().reference().apprendre({reference(), autre}, "Les deux mixes");
    jouer(piste, 4.0);
    const auto& affiche = editeur.contenuEditeur().affichageCourant();
    ASSERT_EQ(affiche.releve.reference.provenance, Provenance::cible);
    ASSERT_TRUE(affiche.releve.copieAppris.surReference);
    EXPECT_EQ(editeur.contenuEditeur().reference().listeCibles().getText(), "Les deux mixes");
    capturer("cible");
}

} // namespace
} // namespace talve
