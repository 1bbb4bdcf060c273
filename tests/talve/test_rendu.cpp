// Le rendu de bout en bout : le vrai paquet apprend la piste puis la corrige du premier au dernier échantillon.
#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <thread>

#include "arbitre_sonie.h"
#include "ecoute/budget_ecoute.h"
#include "essai/frequence.h"
#include "familles/familles.h"
#include "moteur/reponse.h"
#include "outil.h"
#include "processeur/etat.h"
#include "talve/etat_fichier.h"

namespace talve::cli {
namespace {

// One case of the parameterised test. The flag flottant selects 32-bit float when true and 24-bit
// samples when false, as the check on bits expects. GoogleTest puts nom in the test's name, so it
// must be unique and use only letters, digits and underscores.
struct Format {
    const char* nom;
    int canaux;
    double frequence;
    bool flottant;
};

class RenduGardeLeFormat : public testing::TestWithParam<Format> {};

TEST_P(RenduGardeLeFormat, LongueurFrequenceCanauxEtCodage)
{
    const auto& f = GetParam();
    Dossier d;
    const auto piste = pisteInegale(f.canaux, f.frequence, 8.0, 11);
    ecrireWav(d / "piste.wav", piste, f.frequence, f.flottant);
    const auto avant = octets(d / "piste.wav");

    const auto l = lancer({"rendu", d.chemin("piste.wav"), d.chemin("sortie.wav"), "--piste", "Lead Vox", "--json"});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    EXPECT_EQ(octets(d / "piste.wav"), avant) << "l'entrée n'est jamais touchée";

    const auto sortie = lireWav(d / "sortie.wav");
    EXPECT_EQ(sortie.echantillons.getNumSamples(), piste.getNumSamples());
    EXPECT_EQ(sortie.echantillons.getNumChannels(), f.canaux);
    EXPECT_EQ(sortie.frequence, f.frequence);
    EXPECT_EQ(sortie.flottant, f.flottant);
    EXPECT_EQ(sortie.bits, f.flottant ? 32u : 24u);

    // Reconnu par le nom de la piste.
    const auto rapport = json(l.sortie);
    EXPECT_EQ(static_cast<int>(rapport["famille"]), voix);
    EXPECT_EQ(rapport["source"].toString(), "nom");
    EXPECT_DOUBLE_EQ(static_cast<double>(rapport["confiance"]), 0.9);
    EXPECT_GE(static_cast<double>(rapport["secondes"]), budgetEcouteSecondes);

    if (f.canaux > 2) {
        EXPECT_NE(l.erreurs.find("seuls les deux premiers sont corrigés"), std::string::npos) << l.erreurs;
        const auto entree = lireWav(d / "piste.wav");
        for (int c = 2; c < f.canaux; ++c)
            EXPECT_EQ(std::memcmp(entree.echantillons.getReadPointer(c), sortie.echantillons.getReadPointer(c),
                                  sizeof(float) * static_cast<size_t>(piste.getNumSamples())), 0)
                << "canal " << c << " recopié tel quel";
    }
}

// The cases vary channels, rate and coding together. Three channels are needed to reach the branch
// on uncorrected channels, and the mono case is the only one in float.
INSTANTIATE_TEST_SUITE_P(Formats, RenduGardeLeFormat,
                         testing::Values(Format{"stereo_24_bits_48k", 2, 48000.0, false},
                                         Format{"mono_flottant_44k1", 1, 44100.0, true},
                                         Format{"trois_canaux_24_bits_96k", 3, 96000.0, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Une piste apprise une fois, rendue à 100 %, son état gardé : les tests suivants la reprennent.
class RenduAppris : public testing::Test {
protected:
    static constexpr double frequence = essai::frequenceEssai;

    // GoogleTest calls this once before the first test of the suite, so the costly listening is
    // done a single time. Later tests read Lead Vox.wav, sortie.wav and etat.bin and must leave
    // them as they are; each writes its own results under other names.
    static void SetUpTestSuite()
    {
        dossier = new Dossier();
        ecrireWav(*dossier / "Lead Vox.wav", pisteInegale(2, frequence, 10.0, 5), frequence, false);
        // The whole launch is kept, not just its code, because later tests compare their reports
        // with the JSON in premier->sortie.
        premier = new Lancement(lancer({"rendu", dossier->chemin("Lead Vox.wav"), dossier->chemin("sortie.wav"),
                                        "--amount", "100", "--etat-sortie", dossier->chemin("etat.bin"), "--json"}));
    }

    static void TearDownTestSuite()
    {
        delete premier;
        delete dossier;
    }

    // The shared render is checked here rather than in SetUpTestSuite: a fatal failure in SetUp
    // keeps the test body from running, so no test goes on with a missing output or state.
    void SetUp() override { ASSERT_EQ(premier->code, 0) << premier->erreurs; }

    // Static, because GoogleTest builds a new fixture object for each test while these two must
    // last for the whole suite.
    static Dossier* dossier;
    static Lancement* premier;
};

Dossier* RenduAppris::dossier = nullptr;
Lancement* RenduAppris::premier = nullptr;

TEST_F(RenduAppris, LEtatEnregistreRedonneLeMemeRendu)
{
    // No --amount is given: the 100 % used for the first render has to come back from the state,
    // or the bytes would differ.
    const auto l = lancer({"rendu", dossier->chemin("Lead Vox.wav"), dossier->chemin("encore.wav"), "--etat",
                           dossier->chemin("etat.bin"), "--json"});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    EXPECT_EQ(octets(*dossier / "encore.wav"), octets(*dossier / "sortie.wav")) << "même état, même fichier";
    EXPECT_EQ(json(l.sortie)["gainsDb"], json(premier->sortie)["gainsDb"]);
}

// Les octets que le plug-in écrit lui-même (ce que bien des stations gardent dans le projet, sans l'enveloppe
// de l'hébergement), fin de l'enveloppe VST3 comprise : le même rendu.
TEST_F(RenduAppris, LesOctetsDuPluginSeulsDonnentLeMemeRendu)
{
    const auto plugin = etatPluginDans(octets(*dossier / "etat.bin"));
    ASSERT_GT(plugin.getSize(), 0u);
    (*dossier / "plugin.bin").replaceWithData(plugin.getData(), plugin.getSize());
    const auto l = lancer({"rendu", dossier->chemin("Lead Vox.wav"), dossier->chemin("depuis-plugin.wav"), "--etat",
                           dossier->chemin("plugin.bin"), "--json"});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    EXPECT_EQ(octets(*dossier / "depuis-plugin.wav"), octets(*dossier / "sortie.wav"));
    EXPECT_EQ(json(l.sortie)["gainsDb"], json(premier->sortie)["gainsDb"]);
}

// Loudness is measured here on the files read back from disk, then used twice: to bound the change
// between input and output, and to check the figures the report gives.
TEST_F(RenduAppris, LaSonieResteAMoinsDUnDemiLU)
{
    const auto entree = lireWav(*dossier / "Lead Vox.wav");
    const auto sortie = lireWav(*dossier / "sortie.wav");
    const double avant = sonieEbur128(entree.echantillons, frequence);
    const double apres = sonieEbur128(sortie.echantillons, frequence);
    EXPECT_NEAR(apres, avant, 0.5);
    const auto sonie = json(premier->sortie)["sonieLufs"];
    // The report must agree with the measurement within 0.01, a much tighter limit than the 0.5
    // allowed between input and output.
    EXPECT_NEAR(static_cast<double>(sonie["entree"]), avant, 0.01);
    EXPECT_NEAR(static_cast<double>(sonie["sortie"]), apres, 0.01);
    // La correction n'est pas vide : la piste a bien changé.
    EXPECT_GT(std::abs(static_cast<double>(json(premier->sortie)["ecart"]["avant"]) -
                       static_cast<double>(json(premier->sortie)["ecart"]["apres"])), 0.5);
}

// Le banc recalculé depuis l'état (gains et compensation du rapport) est celui que le rendu fait entendre.
TEST_F(RenduAppris, LeBancRecalculeEstCeluiQuOnEntend)
{
    // The frequencies are whole numbers of hertz, so each tone completes whole cycles in the
    // one-second window used below: 63 cycles for the first, 11000 for the last.
    constexpr double tons[] = {63.0, 180.0, 410.0, 1000.0, 2450.0, 5300.0, 11000.0};
    // Seven tones at 0.02 add up to 0.14 at most, which leaves ample room below full scale for the
    // correction's boosts.
    constexpr float amplitude = 0.02f;
    const int n = static_cast<int>(4 * frequence);
    juce::AudioBuffer<float> essai(2, n);
    for (int i = 0; i < n; ++i) {
        double s = 0;
        for (double f : tons)
            s += std::sin(2.0 * juce::MathConstants<double>::pi * f * i / frequence);
        essai.setSample(0, i, amplitude * static_cast<float>(s));
        essai.setSample(1, i, amplitude * static_cast<float>(s));
    }
    // Written in float so that rounding to 24 bits does not disturb a comparison held to 0.05 dB.
    ecrireWav(*dossier / "tons.wav", essai, frequence, true);
    const auto l = lancer({"rendu", dossier->chemin("tons.wav"), dossier->chemin("tons-corriges.wav"), "--etat",
                           dossier->chemin("etat.bin"), "--json"});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    const auto sortie = lireWav(*dossier / "tons-corriges.wav");

    const auto rapport = json(l.sortie);
    // Starts at zero, since the report may list fewer gains than the curve can hold; the number
    // actually listed is passed to reponseBanc.
    Courbe gains{};
    const auto* liste = rapport["gainsDb"].getArray();
    ASSERT_NE(liste, nullptr);
    for (int i = 0; i < liste->size(); ++i)
        gains[static_cast<size_t>(i)] = static_cast<float>(static_cast<double>((*liste)[i]));
    // The compensation is keyed by amount, and "100" matches the amount at which the state was
    // saved.
    const double compensation = rapport["compensationDb"]["100"];

    // Une seconde entière loin du début : chaque ton tombe sur sa case de la transformée.
    const int debut = static_cast<int>(2 * frequence), longueur = static_cast<int>(frequence);
    // Power of one tone, obtained by correlating the signal with a cosine and a sine at f. Summing
    // the two squares makes the result independent of phase, so a phase shift from the filters
    // does not count as a level change. Over whole cycles the other six tones cancel out.
    const auto niveau = [&](const juce::AudioBuffer<float>& b, double f) {
        double re = 0, im = 0;
        for (int i = 0; i < longueur; ++i) {
            const double w = 2.0 * juce::MathConstants<double>::pi * f * (debut + i) / frequence;
            re += b.getSample(0, debut + i) * std::cos(w);
            im += b.getSample(0, debut + i) * std::sin(w);
        }
        // The sums are not divided by the window length: that factor is the same for input and
        // output and disappears in the difference taken below.
        return 10.0 * std::log10(re * re + im * im);
    };
    for (double f : tons) {
        // Both terms are in dB, so they add. If the bank gave +2 dB at f and the compensation were
        // -0.5 dB, the tone would have to come out 1.5 dB louder than it went in, within 0.05.
        const double attendu = reponseBanc(gains, liste->size(), frequence, f, 1.0) + compensation;
        EXPECT_NEAR(niveau(sortie.echantillons, f) - niveau(essai, f), attendu, 0.05) << f << " Hz";
    }
}

TEST_F(RenduAppris, LeBypassRendLEntreeALIdentique)
{
    // The state holds a real correction at 100 %, so an identical output shows that --bypass sets
    // it aside.
    const auto l = lancer({"rendu", dossier->chemin("Lead Vox.wav"), dossier->chemin("bypass.wav"), "--etat",
                           dossier->chemin("etat.bin"), "--bypass", "--quiet"});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    const auto entree = lireWav(*dossier / "Lead Vox.wav");
    const auto sortie = lireWav(*dossier / "bypass.wav");
    // A fatal check, because memcmp below reads the input's length from both buffers.
    ASSERT_EQ(sortie.echantillons.getNumSamples(), entree.echantillons.getNumSamples());
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(std::memcmp(entree.echantillons.getReadPointer(c), sortie.echantillons.getReadPointer(c),
                              sizeof(float) * static_cast<size_t>(entree.echantillons.getNumSamples())), 0);
}

// Les réglages de la ligne de commande refont la courbe depuis l'état, sans réécouter, et toujours de même.
TEST_F(RenduAppris, UneAutreFamilleRefaitLaCourbeALIdentique)
{
    // Kept in a variable so that the second launch is exactly the same as the first, output path
    // included.
    const std::vector<std::string> arguments{"rendu", dossier->chemin("Lead Vox.wav"), dossier->chemin("cordes.wav"),
                                             "--etat", dossier->chemin("etat.bin"), "--famille", "Cordes",
                                             "--json"};
    const auto l = lancer(arguments);
    ASSERT_EQ(l.code, 0) << l.erreurs;
    // The bytes must be held in memory before the second launch, which overwrites cordes.wav.
    const auto premiereSortie = octets(*dossier / "cordes.wav");
    const auto rapport = json(l.sortie);
    EXPECT_EQ(static_cast<int>(rapport["familleUtilisee"]), cordes);
    // The listening time is that of the first render, which shows that the state's learning was
    // reused and not redone.
    EXPECT_EQ(static_cast<double>(rapport["secondes"]), static_cast<double>(json(premier->sortie)["secondes"]));
    // Without this check, an ignored --famille could go unnoticed, as both runs would still match
    // each other.
    EXPECT_NE(rapport["gainsDb"], json(premier->sortie)["gainsDb"]);
    ASSERT_EQ(lancer(arguments).code, 0);
    EXPECT_EQ(octets(*dossier / "cordes.wav"), premiereSortie);
}

// Un état de Talve au spectre illisible : l'outil le passe, le plug-in n'en garde que les réglages et réécoute.
TEST_F(RenduAppris, UnEtatAbimeLaisseLePluginDecider)
{
    const auto plugin = etatPluginDans(octets(*dossier / "etat.bin"));
    const auto xml = etat::lireEnveloppe(plugin.getData(), static_cast<int>(plugin.getSize()));
    ASSERT_NE(xml, nullptr);
    xml->getChildByName("APPRIS")->setAttribute("spectre", "12.illisible");
    juce::MemoryBlock abime;
    etat::ecrireEnveloppe(*xml, abime);
    juce::XmlElement hote("VST3PluginState");
    hote.createNewChildElement("IComponent")->addTextElement(abime.toBase64Encoding());
    juce::MemoryBlock bloc;
    juce::AudioProcessor::copyXmlToBinary(hote, bloc);
    (*dossier / "abime.bin").replaceWithData(bloc.getData(), bloc.getSize());

    const auto l = lancer({"rendu", dossier->chemin("Lead Vox.wav"), dossier->chemin("reecoute.wav"), "--etat",
                           dossier->chemin("abime.bin"), "--json"});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    const auto rapport = json(l.sortie);
    EXPECT_GE(static_cast<double>(rapport["secondes"]), budgetEcouteSecondes) << "une nouvelle écoute";
    EXPECT_DOUBLE_EQ(static_cast<double>(rapport["amount"]), 100.0) << "les réglages de l'état sont repris";
}

TEST_F(RenduAppris, AnalyseDitLaMemeChoseQueLeRendu)
{
    // No --etat here: the command listens to the track itself, which is why a line about the end
    // of listening is expected on the error stream.
    const auto l = lancer({"analyse", dossier->chemin("Lead Vox.wav")});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    for (const char* attendu : {"Voix", "nom de la piste", "Zone utile", "Écart à la pente visée", "Bosses et trous",
                                "à 50 %", "à 100 %", "à 200 %", "LUFS"})
        EXPECT_NE(l.sortie.find(attendu), std::string::npos) << attendu << "\n" << l.sortie;
    // La sortie d'erreur n'est pas un terminal : pas de barre redessinée, seulement la ligne finale.
    EXPECT_EQ(l.erreurs.find('\r'), std::string::npos) << l.erreurs;
    EXPECT_NE(l.erreurs.find("Écoute finie"), std::string::npos) << l.erreurs;

    // Without --json, --quiet must leave both streams empty, report included.
    const auto muet = lancer({"analyse", dossier->chemin("Lead Vox.wav"), "--quiet"});
    ASSERT_EQ(muet.code, 0) << muet.erreurs;
    EXPECT_TRUE(muet.sortie.empty() && muet.erreurs.empty()) << "--quiet : rien que les erreurs\n"
                                                             << muet.sortie << muet.erreurs;
}

// Trop court pour une mesure de sonie : le rapport le dit en mots, jamais en « nan ».
TEST_F(RenduAppris, UnFichierTropCourtNeDonneAucunNan)
{
    // EBU R128 loudness is built on 400 ms blocks. At 0.3 s, or 14400 samples, the file does not
    // fill a single one, so there is no value to print.
    ecrireWav(*dossier / "court.wav", pisteInegale(2, frequence, 0.3, 6), frequence, false);
    // The state supplies the correction, so the short file only has to be rendered and measured.
    const auto l = lancer({"rendu", dossier->chemin("court.wav"), dossier->chemin("court-sortie.wav"), "--etat",
                           dossier->chemin("etat.bin")});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    EXPECT_EQ(l.sortie.find("nan"), std::string::npos) << l.sortie;
    // Checking that "nan" is absent would also pass if the loudness line were dropped; the report
    // has to contain the word that replaces the figure.
    EXPECT_NE(l.sortie.find("silence"), std::string::npos) << l.sortie;
}

// Le même fichier rendu deux fois, la seconde avec deux fils qui occupent les deux cœurs : hors ligne,
// le plug-in attend son travailleur, le résultat ne dépend pas de la charge.
TEST(RenduHorsLigne, NeDependPasDeLaChargeDeLaMachine)
{
    constexpr double frequence = essai::frequenceEssai;
    Dossier d;
    ecrireWav(d / "Lead Vox.wav", pisteInegale(2, frequence, 30.0, 8), frequence, false);
    const auto rendre = [&](const char* sortie, const char* etat) {
        return lancer({"rendu", d.chemin("Lead Vox.wav"), d.chemin(sortie), "--amount", "100", "--etat-sortie",
                       d.chemin(etat), "--quiet"});
    };
    ASSERT_EQ(rendre("calme.wav", "calme.etat").code, 0);
    std::atomic<bool> fini{false};
    std::vector<std::thread> charge;
    for (int i = 0; i < 2; ++i)
        charge.emplace_back([&] {
            volatile double x = 1.0;
            while (!fini)
                x = x * 1.0000001 + 1e-9;
        });
    const auto l = rendre("charge.wav", "charge.etat");
    fini = true;
    for (auto& t : charge)
        t.join();
    ASSERT_EQ(l.code, 0) << l.erreurs;
    EXPECT_EQ(octets(d / "charge.wav"), octets(d / "calme.wav"));
    EXPECT_EQ(octets(d / "charge.etat"), octets(d / "calme.etat"));
}

} // namespace
} // namespace talve::cli

namespace talve::cli {
namespace {

// Une sinusoïde pure : une zone trop étroite pour viser quoi que ce soit ; le rapport ne donne pas
// d'écarts mesurés à une ligne absente.
TEST(RenduSansVisee, PasDEcartsSansLigneVisee)
{
    constexpr double frequence = essai::frequenceEssai;
    Dossier d;
    juce::AudioBuffer<float> sinus(2, static_cast<int>(25.0 * frequence));
    for (int i = 0; i < sinus.getNumSamples(); ++i)
        for (int c = 0; c < 2; ++c)
            sinus.setSample(c, i, 0.5f * static_cast<float>(std::sin(2.0 * juce::MathConstants<double>::pi * 55.0 * i / frequence)));
    ecrireWav(d / "Audio 1.wav", sinus, frequence, false);
    const auto texte = lancer({"analyse", d.chemin("Audio 1.wav")});
    ASSERT_EQ(texte.code, 0) << texte.erreurs;
    EXPECT_EQ(texte.sortie.find("Écart à la pente visée"), std::string::npos) << texte.sortie;
    EXPECT_NE(texte.sortie.find("aucun écart à mesurer"), std::string::npos) << texte.sortie;
    const auto rapport = json(lancer({"analyse", d.chemin("Audio 1.wav"), "--json"}).sortie);
    EXPECT_TRUE(rapport["ecart"].isVoid());
}

} // namespace
} // namespace talve::cli
