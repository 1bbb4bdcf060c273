// La ligne de commande comme un nouvel utilisateur l'écrit : l'aide de chaque commande, « --option=valeur »,
// « -- », la virgule décimale, les noms courts, les options sans effet ou arrondies, les erreurs de saisie.
// Chaque ligne dit son code de sortie et ce que l'outil doit écrire (ou ne pas écrire).
#include "essai/frequence.h"
#include "outil.h"
#include "talve/echec.h"

namespace talve::cli {
namespace {

constexpr double frequence = essai::frequenceEssai;

struct CasLigne {
    const char* nom;
    std::vector<std::string> arguments; // « ENTREE » et « SORTIE » désignent la piste d'essai et son rendu
    Code code;
    std::vector<const char*> dansSortie, dansErreurs, absents; // absents : ni dans l'une ni dans l'autre
};

const CasLigne casLignes[] = {
    {"aide_generale", {"--help"}, Code::succes,
     {"talve analyse ENTREE", "talve lot DOSSIER_ENTREE DOSSIER_SORTIE", "--jobs N", "défaut : 50 %",
      "de 0 à 200 %", "Caisse claire / clap", "bruit rose (-3,0 dB/oct)", "[rendu, lot]"},
     {}, {}},
    {"aide_de_rendu", {"rendu", "--help"}, Code::succes,
     {"talve rendu ENTREE SORTIE", "de -9 à 3 dB/oct, par pas de 0,5", "défaut : -3 dB/oct", "ou : Caisse claire, clap",
      "brun", ".flac"},
     {}, {"--jobs", "[rendu"}},
    {"aide_de_lot", {"lot", "-h"}, Code::succes, {"--jobs N", "de 1 à 256", "--format EXT", "défaut : wav"}, {},
     {"--bypass", "--etat "}},
    {"aide_par_le_mot_aide", {"aide", "analyse"}, Code::succes, {"talve analyse ENTREE", "--piste NOM"}, {},
     {"--amount", "Familles"}},
    {"aide_de_cible_apprendre", {"cible", "apprendre", "--help"}, Code::succes,
     {"talve cible apprendre NOM FICHIER…", "(SOURCE_DATE_EPOCH", "--famille NOM", "Familles"}, {},
     {"--amount", "--cible-perso", "Cibles (--cible)"}},
    {"aide_par_le_mot_aide_en_deux_mots", {"aide", "cible", "supprimer"}, Code::succes,
     {"talve cible supprimer NOM", "--json"}, {}, {"--famille"}},
    {"cible_perso_dans_l_aide", {"rendu", "--help"}, Code::succes, {"--cible-perso NOM", "talve cible liste"}, {}, {}},
    {"egal_et_virgule", {"rendu", "ENTREE", "SORTIE", "--amount=75,5", "--famille=kick"}, Code::succes,
     {"Amount       : 75,5 %", "Choisi       : Kick"}, {}, {"sans effet"}},
    {"point_decimal", {"rendu", "ENTREE", "SORTIE", "--amount", "75.5", "--json"}, Code::succes,
     {"\"amount\": 75.5"}, {}, {}},
    {"fin_des_options", {"rendu", "--", "-piste.wav", "SORTIE"}, Code::succes, {"Piste        : -piste"}, {},
     {}},
    {"famille_courte_sans_accent", {"rendu", "ENTREE", "SORTIE", "--famille", "SYNTHE", "--json"}, Code::succes,
     {"\"familleUtilisee\": 8"}, {}, {}},
    {"famille_courte_en_deux_mots", {"rendu", "ENTREE", "SORTIE", "--famille", "caisse claire", "--json"},
     Code::succes, {"\"familleUtilisee\": 2"}, {}, {}},
    {"cible_nommee_en_entier", {"rendu", "ENTREE", "SORTIE", "--cible", "Bruit brun"}, Code::succes,
     {"Visé         : bruit brun (-6,0 dB/oct)"}, {}, {}},
    {"cible_et_paquet_dans_le_json", {"analyse", "ENTREE", "--json"}, Code::succes,
     {"\"cible\": \"rose\"", "\"penteDbOct\": -3.0", "Talve.vst3", "\"version\": \"1.0.1\""}, {}, {}},
    {"pente_sans_effet", {"rendu", "ENTREE", "SORTIE", "--cible", "rose", "--pente", "0"}, Code::succes,
     {"Avis         : --pente est sans effet", "Visé         : bruit rose"}, {"--pente est sans effet"}, {}},
    {"amount_sans_effet_en_bypass", {"rendu", "ENTREE", "SORTIE", "--bypass", "--amount", "80"}, Code::succes, {},
     {"--amount est sans effet sur le son"}, {}},
    {"pente_arrondie_au_pas", {"rendu", "ENTREE", "SORTIE", "--pente", "-1,3"}, Code::succes,
     {"Visé         : pente libre (-1,5 dB/oct)"}, {"--pente -1,3 : le plug-in règle par pas de 0,5 dB/oct"}, {}},
    {"quiet_garde_le_json", {"analyse", "ENTREE", "--quiet", "--json"}, Code::succes, {"\"instrument\""}, {},
     {"Écoute finie"}},
    {"commande_inconnue", {"rendre", "ENTREE"}, Code::usage, {}, {"Commande inconnue", "talve --help"}, {}},
    {"option_d_une_autre_commande", {"analyse", "ENTREE", "--bypass"}, Code::usage, {},
     {"--bypass ne s'applique pas à « analyse » (seulement à rendu)", "talve analyse --help"}, {}},
    {"valeur_manquante", {"rendu", "ENTREE", "SORTIE", "--amount"}, Code::usage, {}, {"--amount attend une valeur"},
     {}},
    {"interrupteur_avec_valeur", {"rendu", "ENTREE", "SORTIE", "--json=oui"}, Code::usage, {},
     {"--json ne prend pas de valeur"}, {}},
    {"nombre_mal_ecrit", {"rendu", "ENTREE", "SORTIE", "--amount", "7x"}, Code::usage, {},
     {"--amount attend un nombre de 0 à 200 %, pas « 7x »"}, {}},
    {"pente_hors_plage", {"rendu", "ENTREE", "SORTIE", "--pente=−12"}, Code::usage, {}, {"de -9 à 3 dB/oct"}, {}},
    {"jobs_pas_entier", {"lot", "a", "b", "--jobs", "1,5"}, Code::usage, {}, {"--jobs attend un nombre entier"}, {}},
    {"cible_inconnue", {"rendu", "ENTREE", "SORTIE", "--cible", "violet"}, Code::usage, {},
     {"--cible attend rose, blanc, brun ou libre"}, {}},
    {"format_de_lot_inconnu", {"lot", "a", "b", "--format", "mp3"}, Code::usage, {}, {"Format de sortie inconnu"}, {}},
    // Refusé avant tout travail : ni écoute ni rendu.
    {"sortie_mp3", {"rendu", "ENTREE", "sortie.mp3"}, Code::usage, {},
     {"Format de sortie inconnu : « sortie.mp3 »", ".wav, .wave, .bwf, .rf64, .aif, .aiff, .aifc, .flac"},
     {"Écoute finie"}},
    {"argument_de_trop", {"analyse", "ENTREE", "SORTIE"}, Code::usage, {}, {"Argument de trop"}, {}},
};

// La mise en page de l'aide ne compte pas : lignes coupées et espaces insécables lus comme des espaces.
std::string sansMiseEnPage(const std::string& texte)
{
    auto s = juce::String::fromUTF8(texte.c_str()).replace(juce::String::fromUTF8("\xc2\xa0"), " ");
    while (s.contains("\n "))
        s = s.replace("\n ", " ");
    while (s.contains("  "))
        s = s.replace("  ", " ");
    return s.toStdString();
}

class LigneDeCommande : public testing::TestWithParam<CasLigne> {};

TEST_P(LigneDeCommande, CodeEtMessages)
{
    const auto& c = GetParam();
    Dossier d;
    ecrireWav(d / "Lead Vox.wav", pisteInegale(2, frequence, 2.0, 3), frequence, false);
    (d / "Lead Vox.wav").copyFileTo(d / "-piste.wav");
    std::vector<std::string> arguments;
    for (const auto& a : c.arguments)
        arguments.push_back(a == "ENTREE" ? d.chemin("Lead Vox.wav")
                            : a == "SORTIE" ? d.chemin("sortie.wav")
                            : a == "sortie.mp3" ? d.chemin("sortie.mp3")
                            : a == "-piste.wav" ? d.chemin("-piste.wav")
                                                : a);
    auto l = lancer(arguments);
    EXPECT_EQ(l.code, static_cast<int>(c.code)) << l.erreurs;
    if (c.arguments.back() == "--help" || c.arguments.back() == "-h" || c.arguments.front() == "aide")
        l.sortie = sansMiseEnPage(l.sortie);
    for (const char* texte : c.dansSortie)
        EXPECT_NE(l.sortie.find(texte), std::string::npos) << texte << "\n" << l.sortie;
    for (const char* texte : c.dansErreurs)
        EXPECT_NE(l.erreurs.find(texte), std::string::npos) << texte << "\n" << l.erreurs;
    for (const char* texte : c.absents)
        EXPECT_EQ((l.sortie + l.erreurs).find(texte), std::string::npos) << texte << "\n" << l.sortie << l.erreurs;
    if (c.code != Code::succes) {
        EXPECT_FALSE((d / "sortie.mp3").existsAsFile() || (d / "sortie.wav").existsAsFile());
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, LigneDeCommande, testing::ValuesIn(casLignes),
                         [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace talve::cli
