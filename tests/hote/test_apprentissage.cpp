// Apprendre, enregistrer, rouvrir : le vrai paquet dans l'hôte sans tête, comme un projet qu'on referme.
#include "fixture_hote.h"
#include "jeu.h"
#include "projets.h"

#include "ecoute/budget_ecoute.h"
#include "processeur/etat.h"

namespace talve::hote {
namespace {

using namespace jeu;

// The base SetUp must run first, since it creates hote. The track name matters to the results: the
// first test expects the instrument to be recognised from it.
class Apprentissage : public FixtureHote {
protected:
    void SetUp() override
    {
        FixtureHote::SetUp();
        hote->nommerPiste("Lead Vox");
    }

    // One generator serves a whole test, so successive calls to jouer() continue the same signal
    // instead of restarting it. The fixed seed makes each run repeatable.
    PisteInegale piste{frequence, 42};
};

// Covers the samples from debut up to but not including fin. The range must not be empty, and both
// vectors must reach fin.
double ecartRms(const std::vector<float>& a, const std::vector<float>& b, size_t debut, size_t fin)
{
    double somme = 0;
    for (size_t i = debut; i < fin; ++i)
        somme += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(somme / static_cast<double>(fin - debut));
}

TEST_F(Apprentissage, ApprendRecoitLaCourbeEtSeRouvreALIdentique)
{
    // Avant toute écoute, l'état ne porte que la version et le drapeau.
    {
        const auto bloc = hote->etat();
        const auto xml = etat::lireEnveloppe(bloc.getData(), static_cast<int>(bloc.getSize()));
        ASSERT_NE(xml, nullptr);
        const auto* element = xml->getChildByName("APPRIS");
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->getNumAttributes(), 2);
        EXPECT_EQ(element->getIntAttribute("v"), 1);
        EXPECT_EQ(element->getIntAttribute("appris", -1), 0);
    }

    const double jouees = jouerJusquAApprendre(*hote, piste);
    EXPECT_GE(jouees, budgetEcouteSecondes);
    const auto a = apprisDe(*hote);
    ASSERT_TRUE(a.appris) << "l'écoute ne s'est pas terminée en " << jouees << " s";
    EXPECT_GE(a.secondes, budgetEcouteSecondes);
    EXPECT_LT(a.secondes, budgetEcouteSecondes + 0.5);
    EXPECT_EQ(a.reconnue, voix);
    EXPECT_EQ(a.source, sourceNom);
    EXPECT_DOUBLE_EQ(a.confiance, 0.9);
    EXPECT_EQ(a.nom, "Lead Vox");
    EXPECT_TRUE(a.aCourbe);

    // Le son passe à la version corrigée en fondu sur 3 s : l'écart grandit puis se stabilise.
    std::vector<float> entree;
    const auto sortie = jouer(*hote, piste, 5.0, &entree);
    const size_t demi = static_cast<size_t>(frequence / 2);
    std::vector<double> ecarts;
    for (size_t debut = 0; debut + demi <= sortie.size(); debut += demi)
        ecarts.push_back(ecartRms(sortie, entree, debut, debut + demi));
    EXPECT_LT(ecarts.front(), 0.5 * ecarts.back()) << "la courbe arrive en fondu";
    EXPECT_NEAR(ecarts[7], ecarts[8], 0.1 * ecarts[8]) << "le fondu est fini après 3 s";
    EXPECT_GT(ecarts.back(), 0.01);

    // Rouvrir : une instance neuve reçoit l'état avant d'être préparée et rend le même son sans réécouter.
    const auto etatEnregistre = hote->etat();
    const auto projet = hote->etatHote();
    juce::String erreur;
    auto rouvert = HoteSansTete::charger(cheminPaquetParDefaut(), erreur);
    ASSERT_NE(rouvert, nullptr) << erreur;
    rouvert->restaurer(etatEnregistre);
    EXPECT_EQ(rouvert->etat(), etatEnregistre) << "enregistrer juste après une restauration rend l'appris restauré";
    ASSERT_TRUE(rouvert->disposer(2, 2));
    rouvert->rendreHorsLigne(true);
    rouvert->preparer(frequence, bloc);

    // Les deux instances reçoivent la même piste ; la courbe restaurée arrive en 0,12 s et les états
    // des filtres se rejoignent en moins d'une seconde.
    const auto sortieA = rendreApresReouverture(*hote);
    const auto sortieB = rendreApresReouverture(*rouvert);
    float pire = 0;
    for (size_t i = 0; i < sortieA.size(); ++i)
        pire = std::max(pire, std::abs(sortieA[i] - sortieB[i]));
    EXPECT_LT(pire, 1e-6f) << "même courbe, même compensation, même son";
    projets::garder({projet, etatEnregistre, sortieB});

    const auto b = apprisDe(*rouvert);
    EXPECT_TRUE(b.appris);
    EXPECT_EQ(b.secondes, a.secondes) << "pas de nouvelle écoute";
    EXPECT_EQ(b.correction, a.correction) << "la correction figée est reprise";
}

TEST_F(Apprentissage, ChangerDInstrumentRefaitLaCourbeSansReecouter)
{
    jouerJusquAApprendre(*hote, piste);
    const auto a = apprisDe(*hote);
    ASSERT_TRUE(a.appris);
    hote->definir("famille", static_cast<float>(cordes));
    Appris b;
    // The new correction does not have to be there at once. Each try plays four blocks, so 200
    // tries allow about 8.5 s of sound before the checks below fail.
    for (int essai = 0; essai < 200 && b.famille != cordes; ++essai) {
        jouer(*hote, piste, 0.05);
        b = apprisDe(*hote);
    }
    EXPECT_EQ(b.famille, cordes);
    EXPECT_EQ(b.secondes, a.secondes);
    // The learned spectrum must stay while the correction changes: the new curve is worked out
    // from what was already heard.
    EXPECT_EQ(b.spectre, a.spectre);
    EXPECT_NE(b.correction, a.correction) << "une autre zone, une autre correction";
}

TEST_F(Apprentissage, EtatsAbimesNeCassentRienEtNeChangentQueCeQuIlsPeuvent)
{
    hote->definir("amount", 75.0f);
    // A readable envelope with a valid amount and an APPRIS element marked as learned, whose
    // spectrum text cannot be decoded. The damaged blocks below derive from it, and it is loaded
    // whole at the end.
    const auto bon = [&] {
        juce::ValueTree parametres(typeEtatTalve());
        juce::ValueTree p("PARAM");
        p.setProperty("id", "amount", nullptr).setProperty("value", 120.0, nullptr);
        parametres.appendChild(p, nullptr);
        Appris abime;
        abime.appris = true;
        auto element = etat::elementAppris(abime);
        element.setProperty("spectre", "12.illisible", nullptr);
        parametres.appendChild(element, nullptr);
        juce::MemoryBlock bloc;
        etat::ecrireEnveloppe(*parametres.createXml(), bloc);
        return bloc;
    }();
    juce::MemoryBlock tronque(bon.getData(), bon.getSize() / 3);
    juce::MemoryBlock auHasard(4096);
    juce::Random aleatoire(3);
    aleatoire.fillBitsRandomly(auHasard.getData(), auHasard.getSize());
    juce::MemoryBlock bitsInverses = bon;
    // Starting at 9 spares the eight bytes of marker and length, so the damage falls in the XML.
    // Flipping 0x20 turns a letter into its other case, and "<" (0x3C) into the control character
    // 0x1C.
    for (size_t i = 9; i < bitsInverses.getSize(); i += 37)
        static_cast<char*>(bitsInverses.getData())[i] ^= 0x20;

    struct Cas { juce::MemoryBlock bloc; const char* nom; };
    const Cas cas[] = {{juce::MemoryBlock(), "vide"}, {tronque, "tronqué"}, {auHasard, "octets au hasard"},
                       {bitsInverses, "bits inversés"}};
    // The cases follow one another on the same instance, so each loads over what the previous one
    // left. Only the output level is checked here.
    for (const auto& c : cas) {
        hote->restaurer(c.bloc);
        juce::AudioBuffer<float> tampon(2, bloc);
        piste.remplir(tampon);
        hote->traiter(tampon);
        EXPECT_TRUE(tampon.getMagnitude(0, bloc) < 10.0f) << c.nom;
    }
    // Set again because the loop may have left another amount, and the check needs a known
    // starting value.
    hote->definir("amount", 75.0f);
    hote->restaurer(tronque);
    EXPECT_NEAR(hote->valeur("amount"), 75.0f, 0.01f) << "un état illisible ne change rien";

    // Lisible mais sans spectre décodable : les paramètres sont repris, l'appris est vide.
    hote->restaurer(bon);
    // The two parts are judged apart: amount takes the project's 120, while the element's learned
    // flag does not survive without its spectrum.
    EXPECT_NEAR(hote->valeur("amount"), 120.0f, 0.01f);
    EXPECT_FALSE(apprisDe(*hote).appris);
}

} // namespace
} // namespace talve::hote
