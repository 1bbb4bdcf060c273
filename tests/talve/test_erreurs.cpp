// Chaque échec a son message et son code, ne laisse aucun fichier à moitié écrit et ne touche pas l'entrée.
#include <unistd.h>

#include <functional>

#include "essai/frequence.h"
#include "outil.h"
#include "talve/echec.h"

namespace talve::cli {
namespace {

constexpr double frequence = essai::frequenceEssai;

// One row of the table: how to set the scene, then the exit code and a fragment of the message
// that the tool must give.
struct CasErreur {
    const char* nom;
    // Prépare ses fichiers dans le dossier et rend les arguments.
    std::function<std::vector<std::string>(const Dossier&)> preparer;
    Code code;
    const char* message;
};

// A valid two-second stereo track, so that the fault under test is the only reason to refuse.
void bonnePiste(const Dossier& d) { ecrireWav(d / "piste.wav", pisteInegale(2, frequence, 2.0, 3), frequence, false); }

// The usual command line, from piste.wav to sortie.wav, with the options of the case added at the
// end. It creates no file; the caller prepares the input, or leaves it out on purpose as
// entree_introuvable does.
std::vector<std::string> rendu(const Dossier& d, std::vector<std::string> plus = {})
{
    std::vector<std::string> a{"rendu", d.chemin("piste.wav"), d.chemin("sortie.wav"), "--quiet"};
    a.insert(a.end(), plus.begin(), plus.end());
    return a;
}

const CasErreur casErreurs[] = {
    {"sans_commande", [](const Dossier&) { return std::vector<std::string>{}; }, Code::usage, "Il manque la commande"},
    {"option_inconnue", [](const Dossier& d) { bonnePiste(d); return rendu(d, {"--vite"}); }, Code::usage,
     "Option inconnue"},
    {"version_sans_autre_option", [](const Dossier&) { return std::vector<std::string>{"--version", "--json"}; },
     Code::usage, "ne s'applique pas à « --version »"},
    {"amount_hors_plage", [](const Dossier& d) { bonnePiste(d); return rendu(d, {"--amount", "300"}); }, Code::usage,
     "de 0 à 200"},
    {"famille_inconnue", [](const Dossier& d) { bonnePiste(d); return rendu(d, {"--famille", "theremine"}); },
     Code::usage, "--famille inconnue"},
    {"entree_introuvable", [](const Dossier& d) { return rendu(d); }, Code::entreeIntrouvable, "introuvable"},
    {"entree_est_un_dossier",
     [](const Dossier& d) {
         (d / "piste.wav").createDirectory();
         return rendu(d);
     },
     Code::entreeIllisible, "est un dossier : analyse et rendu attendent un fichier (talve lot traite un dossier)"},
    {"entree_vide",
     [](const Dossier& d) {
         (d / "piste.wav").create();
         return rendu(d);
     },
     Code::entreeIllisible, "est vide (0 octet)"},
    {"paquet_introuvable",
     [](const Dossier& d) {
         bonnePiste(d);
         return rendu(d, {"--plugin", d.chemin("ancien/Talve.vst3")});
     },
     Code::paquetIntrouvable, "ancien/Talve.vst3"},
    {"paquet_lv2",
     [](const Dossier& d) {
         bonnePiste(d);
         return rendu(d, {"--plugin", d.chemin("Talve.lv2")});
     },
     Code::usage, "en VST3"},
    {"pas_de_l_audio",
     [](const Dossier& d) {
         (d / "piste.wav").replaceWithText("ceci n'est pas un son\n");
         return rendu(d);
     },
     Code::entreeIllisible, "n'est pas un fichier audio"},
    {"frequence_trop_basse",
     [](const Dossier& d) {
         ecrireWav(d / "piste.wav", pisteInegale(1, 6000.0, 1.0, 3), 6000.0, false);
         return rendu(d);
     },
     Code::frequenceHorsPlage, "de 8 à 192 kHz"},
    {"sortie_egale_entree",
     [](const Dossier& d) {
         bonnePiste(d);
         return std::vector<std::string>{"rendu", d.chemin("piste.wav"), d.chemin("piste.wav")};
     },
     Code::sortieEgaleEntree, "ne doit pas être écrasé"},
    {"sortie_egale_entree_autrement_ecrite",
     [](const Dossier& d) {
         bonnePiste(d);
         (d / "sous").createDirectory();
         return std::vector<std::string>{"rendu", d.chemin("piste.wav"), d.chemin("sous") + "/../piste.wav"};
     },
     Code::sortieEgaleEntree, "ne doit pas être écrasé"},
    {"sortie_lien_vers_entree",
     [](const Dossier& d) {
         bonnePiste(d);
         EXPECT_EQ(symlink(d.chemin("piste.wav").c_str(), d.chemin("lien.wav").c_str()), 0);
         return std::vector<std::string>{"rendu", d.chemin("piste.wav"), d.chemin("lien.wav")};
     },
     Code::sortieEgaleEntree, "ne doit pas être écrasé"},
    {"etat_sortie_sur_entree",
     [](const Dossier& d) { bonnePiste(d); return rendu(d, {"--etat-sortie", d.chemin("piste.wav")}); },
     Code::sortieEgaleEntree, "ne doit pas être écrasé"},
    {"dossier_de_sortie_absent",
     [](const Dossier& d) {
         bonnePiste(d);
         return std::vector<std::string>{"rendu", d.chemin("piste.wav"), d.chemin("absent") + "/sortie.wav"};
     },
     Code::sortieImpossible, "n'existe pas"},
    {"sortie_est_un_dossier",
     [](const Dossier& d) {
         bonnePiste(d);
         (d / "sortie.wav").createDirectory();
         return rendu(d);
     },
     Code::sortieImpossible, "c'est un dossier existant ; donne le nom du fichier à écrire"},
    {"dossier_de_sortie_non_inscriptible",
     [](const Dossier& d) {
         bonnePiste(d);
         // Même l'administrateur n'y crée rien.
         return std::vector<std::string>{"rendu", d.chemin("piste.wav"), "/sys/kernel/sortie.wav"};
     },
     Code::sortieImpossible, "n'est pas inscriptible (permission refusée)"},
    {"lot_sur_un_fichier",
     [](const Dossier& d) {
         bonnePiste(d);
         return std::vector<std::string>{"lot", d.chemin("piste.wav"), d.chemin("rendus")};
     },
     Code::entreeIllisible, "est un fichier : lot attend un dossier"},
    {"etat_introuvable", [](const Dossier& d) { bonnePiste(d); return rendu(d, {"--etat", d.chemin("absent.bin")}); },
     Code::etatRefuse, "introuvable"},
    {"etat_etranger",
     [](const Dossier& d) {
         bonnePiste(d);
         juce::MemoryBlock hasard(2048);
         juce::Random(9).fillBitsRandomly(hasard.getData(), hasard.getSize());
         (d / "etat.bin").replaceWithData(hasard.getData(), hasard.getSize());
         return rendu(d, {"--etat", d.chemin("etat.bin")});
     },
     Code::etatRefuse, "n'est pas un état de Talve"},
    {"etat_d_un_autre_format",
     [](const Dossier& d) {
         bonnePiste(d);
         return rendu(d, {"--etat", d.chemin("piste.wav")});
     },
     Code::etatRefuse, "n'est pas un état de Talve"},
    {"silence_numerique",
     [](const Dossier& d) {
         juce::AudioBuffer<float> silence(2, static_cast<int>(frequence * 3));
         silence.clear();
         ecrireWav(d / "piste.wav", silence, frequence, false);
         return rendu(d);
     },
     Code::pasDeSon, "Pas de son"},
};

class Erreurs : public testing::TestWithParam<CasErreur> {};

// Runs each row in its own folder and checks the exit code, the message and the files left behind.
TEST_P(Erreurs, MessageCodeEtRienDEcrit)
{
    const auto& c = GetParam();
    Dossier d;
    const auto arguments = c.preparer(d);
    // Read after the preparation and before the launch, to show that the tool leaves the input
    // alone. When the input is absent, both reads give an empty block and the comparison also
    // shows that none was created.
    const auto entreeAvant = octets(d / "piste.wav");
    const auto l = lancer(arguments);
    EXPECT_EQ(l.code, static_cast<int>(c.code)) << l.erreurs;
    EXPECT_NE(l.erreurs.find(c.message), std::string::npos) << l.erreurs;
    // rfind with position 0 can only match at the very start, so this demands the prefix and not
    // just its presence.
    EXPECT_EQ(l.erreurs.rfind("talve : ", 0), 0u) << "le message dit qui parle";
    EXPECT_EQ(octets(d / "piste.wav"), entreeAvant);
    EXPECT_FALSE((d / "sortie.wav").existsAsFile());
    EXPECT_FALSE((d / "etat-sortie.bin").existsAsFile());
}

// The row's name becomes part of the test's name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cas, Erreurs, testing::ValuesIn(casErreurs),
                         [](const auto& info) { return std::string(info.param.nom); });

// Un seul déclic à −60 dBFS dans trente secondes de silence : sa crête passe le premier tri, mais aucune
// trame n'en fait du son pour l'écoute. Une passe entière sans son suffit à le dire, sans rejouer plus.
TEST(ErreursLentes, UnePasseEntiereSansSonPourLEcouteEstUnEchec)
{
    Dossier d;
    juce::AudioBuffer<float> piste(2, static_cast<int>(30.0 * frequence));
    piste.clear();
    piste.setSample(0, piste.getNumSamples() / 2, 0.001f);
    ecrireWav(d / "piste.wav", piste, frequence, false);
    const auto l = lancer(rendu(d));
    EXPECT_EQ(l.code, static_cast<int>(Code::pasDeSon)) << l.erreurs;
    EXPECT_NE(l.erreurs.find("le fichier entier (30,0 s)"), std::string::npos) << l.erreurs;
    EXPECT_FALSE((d / "sortie.wav").existsAsFile());
}

// Le disque refuse la suite du rendu en chemin (ici une limite de taille de fichier, signal ignoré comme
// un disque plein ne le lève pas) : l'écriture échoue sur le fil du suivi, le rendu s'arrête, le dit et
// ne laisse rien.
TEST(ErreursLentes, UneEcritureQuiEchoueEnCheminArreteLeRendu)
{
    Dossier d;
    ecrireWav(d / "piste.wav", pisteInegale(2, frequence, 20.0, 3), frequence, false);
    // With sh -c, the argument after the script becomes $0, here the tool, and the rest become
    // "$@". An ignored signal stays ignored across exec, so the write returns an error instead of
    // killing the tool, and exec makes the exit code the tool's own. Shells count the 256 blocks
    // as 512 or 1024 bytes, so the limit is at most 256 KiB, while 20 s of 24-bit stereo at 48 kHz
    // take 5.76 MB.
    std::vector<std::string> arguments{"-c", "ulimit -f 256 && trap '' XFSZ && exec \"$0\" \"$@\"", TALVE_OUTIL};
    const auto a = rendu(d);
    arguments.insert(arguments.end(), a.begin(), a.end());
    const auto l = lancerProgramme("sh", arguments);
    EXPECT_EQ(l.code, static_cast<int>(Code::sortieImpossible)) << l.erreurs;
    EXPECT_NE(l.erreurs.find("Impossible d'écrire"), std::string::npos) << l.erreurs;
    // The part already written before the failure must be removed as well.
    EXPECT_FALSE((d / "sortie.wav").existsAsFile());
}

} // namespace
} // namespace talve::cli
