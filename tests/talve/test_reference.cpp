// Viser une référence : la piste rapprochée de la forme d'un autre son, même sonie, et la même référence
// donnée à l'outil ou chargée dans le plug-in fait le même projet, octet pour octet.
#include <juce_audio_processors/juce_audio_processors.h>

#include "essai/frequence.h"
#include "outil.h"
#include "processeur/match_processor.h"
#include "processeur/parametres.h"
#include "talve/etat_fichier.h"

namespace talve::cli {
namespace {

constexpr double frequence = essai::frequenceEssai;

// Des bosses et des creux en alternance dans la zone de la voix, et la référence à l'inverse.
const std::vector<hote::Bosse> formePiste = {
    {250.0, 2.0, 5.0f}, {500.0, 2.0, -5.0f}, {1000.0, 2.0, 5.0f}, {2000.0, 2.0, -5.0f}, {4000.0, 2.0, 5.0f}};
const std::vector<hote::Bosse> formeReference = {
    {250.0, 2.0, -3.0f}, {500.0, 2.0, 3.0f}, {1000.0, 2.0, -3.0f}, {2000.0, 2.0, 3.0f}, {4000.0, 2.0, -3.0f}};

class ReferenceVisee : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dossier = new Dossier();
        ecrireWav(*dossier / "Lead Vox.wav", pisteInegale(2, frequence, 30.0, 31, formePiste), frequence, false);
        ecrireWav(*dossier / "ma reference.wav", pisteInegale(2, frequence, 25.0, 32, formeReference), frequence, false);
    }
    static void TearDownTestSuite() { delete dossier; }

    static Dossier* dossier;
};
Dossier* ReferenceVisee::dossier = nullptr;

TEST_F(ReferenceVisee, LaPisteSeRapprocheDeLaReferenceASonieEgale)
{
    const auto l = lancer({"rendu", dossier->chemin("Lead Vox.wav"), dossier->chemin("sortie.wav"), "--reference",
                           dossier->chemin("ma reference.wav"), "--amount", "100", "--json"});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    const auto rapport = json(l.sortie);
    EXPECT_EQ(rapport["reference"].toString(), "ma reference");
    verifierRapprochement(rapport);

    // Sans la référence, la même piste vise le bruit rose : une autre correction.
    const auto sans = lancer({"rendu", dossier->chemin("Lead Vox.wav"), dossier->chemin("sans.wav"), "--amount", "100",
                              "--json"});
    ASSERT_EQ(sans.code, 0) << sans.erreurs;
    EXPECT_TRUE(json(sans.sortie)["reference"].isVoid());
    EXPECT_NE(json(sans.sortie)["gainsDb"], rapport["gainsDb"]);
}

TEST_F(ReferenceVisee, LaMemeReferenceDansLePluginEtDansLOutilFaitLeMemeProjet)
{
    const auto l = lancer({"rendu", dossier->chemin("Lead Vox.wav"), dossier->chemin("outil.wav"), "--reference",
                           dossier->chemin("ma reference.wav"), "--amount", "100", "--etat-sortie",
                           dossier->chemin("outil.etat")});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    const auto parOutil = enveloppeDe(etatPluginDans(octets(*dossier / "outil.etat")));

    // Le plug-in lui-même, comme un hôte l'exporte hors ligne : la référence chargée par le chemin du
    // bouton « Charger une référence… », puis la piste jouée jusqu'à la fin de l'écoute.
    const juce::ScopedJuceInitialiser_GUI juce;
    MatchProcessor processeur;
    processeur.setNonRealtime(true);
    processeur.prepareToPlay(frequence, 512);
    processeur.updateTrackProperties({"Lead Vox", {}});
    for (const auto& [id, valeur] : {std::pair{idParametre::amount, 0.5f}, std::pair{idParametre::reference, 1.0f}})
        processeur.parametres.getParameter(id)->setValueNotifyingHost(valeur);
    ASSERT_EQ(processeur.chargerReference(*dossier / "ma reference.wav"), "");
    EXPECT_EQ(projetApresEcoute(processeur, *dossier / "Lead Vox.wav"), parOutil);
}

} // namespace
} // namespace talve::cli
