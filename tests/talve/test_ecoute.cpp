// Les pistes telles qu'une station les exporte : pleine longueur, muettes pour l'essentiel. Une voix qui
// n'entre qu'à la fin et des chœurs qui ne chantent que douze secondes s'apprennent, par analyse comme par
// lot : l'outil rejoue le fichier jusqu'à ce que l'écoute finisse, et le rapport dit ce qu'il a entendu.
#include "essai/frequence.h"
#include "outil.h"

namespace talve::cli {
namespace {

constexpr double frequence = essai::frequenceEssai;
// Une trame d'analyse (8192 échantillons) à cheval sur le début du son compte aussi.
constexpr double trameAuBord = 8192 / frequence;

// Du silence, puis la piste d'essai de debut à fin (secondes).
juce::AudioBuffer<float> sonEntre(int canaux, double duree, double debut, double fin, juce::int64 graine)
{
    auto piste = pisteInegale(canaux, frequence, duree, graine);
    const int a = static_cast<int>(debut * frequence), b = static_cast<int>(fin * frequence);
    piste.clear(0, a);
    piste.clear(b, piste.getNumSamples() - b);
    return piste;
}

struct PisteDeStation {
    const char* fichier;
    int canaux;
    double duree, debutSon, finSon;
    bool enBoucle; // l'écoute a-t-elle dû rejouer le fichier
};

// Une voix de 3 min 10 s qui chante de 2:10 à la fin ; des chœurs de 3 min, douze secondes à la fin.
const PisteDeStation pistes[] = {
    {"Lead Vox.wav", 1, 190.0, 130.0, 190.0, false},
    {"Backing Vox.wav", 2, 180.0, 168.0, 180.0, true},
};

class PistesDeStation : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dossier = new Dossier();
        (*dossier / "stems").createDirectory();
        juce::int64 graine = 40;
        for (const auto& p : pistes)
            ecrireWav((*dossier / "stems").getChildFile(p.fichier),
                      sonEntre(p.canaux, p.duree, p.debutSon, p.finSon, graine++), frequence, false);
    }
    static void TearDownTestSuite() { delete dossier; }

    static Dossier* dossier;
};

Dossier* PistesDeStation::dossier = nullptr;

TEST_F(PistesDeStation, AnalyseLesApprendEtDitCeQuElleAEntendu)
{
    for (const auto& p : pistes) {
        SCOPED_TRACE(p.fichier);
        const auto chemin = (*dossier / "stems").getChildFile(p.fichier).getFullPathName().toStdString();
        const auto l = lancer({"analyse", chemin, "--json"});
        ASSERT_EQ(l.code, 0) << l.erreurs;
        const auto rapport = json(l.sortie);
        EXPECT_EQ(rapport["instrument"].toString(), "Voix");
        const double son = rapport["secondes"], jouees = rapport["lecture"]["jouees"];
        EXPECT_GE(son, 8.0) << "assez de son pour finir l'écoute";
        EXPECT_LE(son, p.finSon - p.debutSon + trameAuBord) << "rien que le son de la piste";
        EXPECT_DOUBLE_EQ(static_cast<double>(rapport["lecture"]["fichier"]), p.duree);
        EXPECT_EQ(jouees > p.duree, p.enBoucle) << jouees << " s jouées";
        EXPECT_GT(jouees, p.debutSon) << "le son n'arrive qu'à " << p.debutSon << " s";

        const auto texte = lancer({"analyse", chemin});
        ASSERT_EQ(texte.code, 0) << texte.erreurs;
        EXPECT_NE(texte.sortie.find(p.enBoucle ? "fois en boucle" : "s du fichier ("), std::string::npos)
            << texte.sortie;
    }
}

TEST_F(PistesDeStation, LotLesRendTouteUne)
{
    const auto sortie = *dossier / "rendus";
    const auto l = lancer({"lot", dossier->chemin("stems"), sortie.getFullPathName().toStdString(), "--json"});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    const auto resume = json(l.sortie);
    ASSERT_EQ(static_cast<int>(resume["reussis"]), 2) << l.sortie;
    for (const auto& f : *resume["fichiers"].getArray()) {
        SCOPED_TRACE(f["fichier"].toString());
        EXPECT_EQ(f["rapport"]["instrument"].toString(), "Voix");
        EXPECT_GE(static_cast<double>(f["rapport"]["secondes"]), 8.0);
    }
}

} // namespace
} // namespace talve::cli
