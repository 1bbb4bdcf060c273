// Les cibles personnelles par l'outil et par le vrai paquet : apprendre une cible de trois fichiers, la lister, la
// supprimer ; la même cible apprise dans la fenêtre donne le même fichier, octet pour octet ; la viser fait le même
// projet dans le plug-in et dans l'outil, rejoint sa forme à sonie égale, et le projet se rouvre au bit près sans la
// bibliothèque ; une bibliothèque abîmée est dite, fichier par fichier, sans rien arrêter.
#include <juce_audio_processors/juce_audio_processors.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "editeur/contenu.h"
#include "essai/bibliotheque_essai.h"
#include "outil.h"
#include "processeur/parametres.h"
#include "talve/echec.h"
#include "talve/etat_fichier.h"

namespace talve::cli {
namespace {

constexpr double frequence = 48000.0;
// 2027-01-03T05:41:41Z : la date que les deux apprentissages reçoivent.
const std::string dateFixee = "SOURCE_DATE_EPOCH=1798954901";

// La piste : des bosses d'un octave et une pente ; les trois mixes, d'autres bosses à d'autres niveaux.
const std::vector<hote::Bosse> formePiste = {{250.0, 2.0, 5.0f}, {1000.0, 2.0, -5.0f}, {4000.0, 2.0, 6.0f}};
const std::vector<hote::Bosse> formesMixes[] = {{{250.0, 2.0, -3.0f}, {1000.0, 2.0, 3.0f}, {4000.0, 2.0, -2.0f}},
                                                {{500.0, 2.0, 4.0f}, {2000.0, 2.0, -3.0f}},
                                                {{160.0, 2.0, 3.0f}, {6000.0, 2.0, -4.0f}}};
const char* const nomsMixes[] = {"Mix A.wav", "Mix B.wav", "Mix C.wav"};
const float niveauxMixes[] = {1.0f, 0.25f, 0.5f};

class CiblesOutil : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sons = new Dossier();
        ecrireWav(*sons / "Mix.wav", pisteInegale(2, frequence, 30.0, 71, formePiste), frequence, false);
        for (int i = 0; i < 3; ++i) {
            auto son = pisteInegale(2, frequence, 25.0, 72 + i, formesMixes[i]);
            son.applyGain(niveauxMixes[i]);
            ecrireWav(*sons / nomsMixes[i], son, frequence, false);
        }
    }
    static void TearDownTestSuite() { delete sons; }

    std::string configuration() const { return d.chemin("config"); }
    std::filesystem::path bibliotheque() const { return std::filesystem::path(configuration()) / "Talve" / "cibles"; }
    Lancement talve(const std::vector<std::string>& arguments) const
    {
        return lancerAvec({"XDG_CONFIG_HOME=" + configuration(), dateFixee}, arguments);
    }
    Lancement apprendreLesTrois(const std::string& nom = "Trois mixes") const
    {
        return talve({"cible", "apprendre", nom, sons->chemin(nomsMixes[0]), sons->chemin(nomsMixes[1]),
                      sons->chemin(nomsMixes[2]), "--json", "--quiet"});
    }

    static Dossier* sons;
    Dossier d;
};
Dossier* CiblesOutil::sons = nullptr;

TEST_F(CiblesOutil, ApprendreListerSupprimer)
{
    const auto l = talve({"cible", "apprendre", "Trois mixes", sons->chemin(nomsMixes[0]), sons->chemin(nomsMixes[1]),
                          sons->chemin(nomsMixes[2]), "--famille", "mix", "--json"});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    const auto rapport = json(l.sortie);
    EXPECT_EQ(rapport["nom"].toString(), "Trois mixes");
    EXPECT_EQ(rapport["famille"].toString(), "Mix / bus complet");
    EXPECT_EQ(rapport["date"].toString(), "2027-01-03T05:41:41Z");
    ASSERT_EQ(rapport["origines"].size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rapport["origines"][i].toString(), nomsMixes[i]);
    EXPECT_GE(static_cast<double>(rapport["secondes"]), 60.0);
    const auto fichier = bibliotheque() / "trois-mixes.cible";
    EXPECT_EQ(rapport["fichier"].toString().toStdString(), fichier.string());
    ASSERT_TRUE(std::filesystem::exists(fichier));
    const auto ecrit = octets(juce::File(fichier.string()));

    const auto liste = talve({"cible", "liste"});
    ASSERT_EQ(liste.code, 0) << liste.erreurs;
    EXPECT_NE(liste.sortie.find("Bibliothèque : " + bibliotheque().string() + " (1 cible)"), std::string::npos)
        << liste.sortie;
    EXPECT_NE(liste.sortie.find("Trois mixes : Mix / bus complet, apprise le 2027-01-03T05:41:41Z de 3 fichiers"),
              std::string::npos)
        << liste.sortie;

    // Le même nom réapprend la cible dans son fichier ; la même date et les mêmes sons, les mêmes octets.
    ASSERT_EQ(talve({"cible", "apprendre", "Trois mixes", sons->chemin(nomsMixes[0]), sons->chemin(nomsMixes[1]),
                     sons->chemin(nomsMixes[2]), "--famille", "mix", "--quiet"})
                  .code,
              0);
    EXPECT_EQ(octets(juce::File(fichier.string())), ecrit);
    EXPECT_EQ(json(talve({"cible", "liste", "--json"}).sortie)["cibles"].size(), 1);

    const auto supprime = talve({"cible", "supprimer", "Trois mixes"});
    ASSERT_EQ(supprime.code, 0) << supprime.erreurs;
    EXPECT_FALSE(std::filesystem::exists(fichier));
    EXPECT_NE(talve({"cible", "liste"}).sortie.find("aucune cible"), std::string::npos);
}

// Ce qui traîne dans le dossier est dit, fichier par fichier, et la bonne cible reste visable.
TEST_F(CiblesOutil, UneBibliothequeAbimeeEstDiteSansRienArreter)
{
    ASSERT_EQ(apprendreLesTrois("Bonne").code, 0);
    const auto bon = octets(juce::File((bibliotheque() / "bonne.cible").string())).toString().toStdString();
    const struct {
        const char* fichier;
        std::string texte;
        const char* raison;
    } cas[] = {
        {"vide.cible", "", "vide"},
        {"enorme.cible", bon + std::string(70000, '#'), "trop gros"},
        {"etranger.cible", std::string("RIFF\0\0\0\0WAVE", 12), "pas une cible de Talve"},
        {"tronque.cible", bon.substr(0, bon.find("bande 30 ")), "il manque la bande 30"},
        {"futur.cible", "talve-cible 9\nnom Futur\n", "plus récent"},
        {"notes.txt", "mes réglages", "pas une cible"},
    };
    for (const auto& c : cas) {
        const juce::File f((bibliotheque() / c.fichier).string());
        // replaceWithData efface un fichier qu'on voudrait vide.
        ASSERT_TRUE(c.texte.empty() ? f.create().wasOk() : f.replaceWithData(c.texte.data(), c.texte.size()));
    }

    const auto liste = talve({"cible", "liste"});
    ASSERT_EQ(liste.code, 0) << liste.erreurs;
    EXPECT_NE(liste.sortie.find("(1 cible)"), std::string::npos) << liste.sortie;
    for (const auto& c : cas)
        EXPECT_NE(liste.sortie.find(std::string("Sauté : ") + c.fichier + " : "), std::string::npos) << c.fichier;
    const auto sautes = json(talve({"cible", "liste", "--json"}).sortie)["sautes"];
    ASSERT_EQ(sautes.size(), static_cast<int>(std::size(cas)));
    for (const auto& c : cas) {
        bool dit = false;
        for (int i = 0; i < sautes.size(); ++i)
            dit = dit || (sautes[i]["fichier"].toString() == c.fichier
                          && sautes[i]["raison"].toString().contains(juce::String::fromUTF8(c.raison)));
        EXPECT_TRUE(dit) << c.fichier << " : " << c.raison;
    }
    const auto rendu = talve({"analyse", sons->chemin("Mix.wav"), "--cible-perso", "Bonne", "--quiet"});
    EXPECT_EQ(rendu.code, 0) << rendu.erreurs;
}

struct CasErreur {
    const char* nom;
    // Prépare ses fichiers dans le dossier (son, configuration) et rend les arguments.
    std::function<std::vector<std::string>(const Dossier& d, const std::string& son)> preparer;
    Code code;
    const char* message;
    std::string variable = dateFixee; // l'environnement de ce lancement, en plus de la configuration
};

const CasErreur casErreurs[] = {
    {"cible_seule", [](const Dossier&, const std::string&) { return std::vector<std::string>{"cible"}; }, Code::usage,
     "Il manque ce que « cible » doit faire"},
    {"cible_inconnue",
     [](const Dossier&, const std::string&) { return std::vector<std::string>{"cible", "ranger"}; }, Code::usage,
     "Commande inconnue : « cible ranger »"},
    {"apprendre_sans_fichier",
     [](const Dossier&, const std::string&) { return std::vector<std::string>{"cible", "apprendre", "X"}; },
     Code::usage, "au moins un fichier"},
    {"liste_de_trop",
     [](const Dossier&, const std::string&) { return std::vector<std::string>{"cible", "liste", "X"}; }, Code::usage,
     "Argument de trop"},
    {"supprimer_sans_nom",
     [](const Dossier&, const std::string&) { return std::vector<std::string>{"cible", "supprimer"}; }, Code::usage,
     "Il faut le nom de la cible"},
    {"cible_perso_sur_liste",
     [](const Dossier&, const std::string&) {
         return std::vector<std::string>{"cible", "liste", "--cible-perso", "X"};
     },
     Code::usage, "ne s'applique pas à « cible liste »"},
    {"reference_et_cible_perso",
     [](const Dossier& d, const std::string& son) {
         return std::vector<std::string>{"rendu", son, d.chemin("sortie.wav"), "--reference", son, "--cible-perso", "X"};
     },
     Code::usage, "une seule des deux"},
    {"nom_vide",
     [](const Dossier&, const std::string& son) { return std::vector<std::string>{"cible", "apprendre", " ", son}; },
     Code::usage, "Le nom de la cible est vide"},
    {"date_illisible",
     [](const Dossier&, const std::string& son) { return std::vector<std::string>{"cible", "apprendre", "X", son}; },
     Code::usage, "SOURCE_DATE_EPOCH attend un nombre entier", "SOURCE_DATE_EPOCH=hier"},
    {"fichier_introuvable",
     [](const Dossier& d, const std::string&) {
         return std::vector<std::string>{"cible", "apprendre", "X", d.chemin("absent.wav")};
     },
     Code::referenceRefusee, "Référence introuvable"},
    {"fichier_sans_son",
     [](const Dossier& d, const std::string& son) {
         juce::AudioBuffer<float> silence(2, static_cast<int>(frequence * 3));
         silence.clear();
         ecrireWav(d / "silence.wav", silence, frequence, false);
         return std::vector<std::string>{"cible", "apprendre", "X", son, d.chemin("silence.wav")};
     },
     Code::referenceRefusee, "n'a pas assez de son"},
    {"bibliotheque_impossible_a_ecrire",
     [](const Dossier& d, const std::string& son) {
         (d / "config").replaceWithText("un fichier à la place du dossier");
         return std::vector<std::string>{"cible", "apprendre", "X", son};
     },
     Code::sortieImpossible, "mais pas enregistrée dans la bibliothèque"},
    {"supprimer_une_inconnue",
     [](const Dossier&, const std::string&) { return std::vector<std::string>{"cible", "supprimer", "Absente"}; },
     Code::cibleIntrouvable, "Aucune cible « Absente » dans la bibliothèque"},
    {"viser_une_inconnue",
     [](const Dossier&, const std::string& son) {
         return std::vector<std::string>{"analyse", son, "--cible-perso", "Absente"};
     },
     Code::cibleIntrouvable, "Aucune cible « Absente » dans la bibliothèque"},
    {"lot_vers_une_inconnue",
     [](const Dossier& d, const std::string& son) {
         (d / "entree").createDirectory();
         juce::File(son).copyFileTo((d / "entree").getChildFile("Mix.wav"));
         return std::vector<std::string>{"lot", d.chemin("entree"), d.chemin("rendus"), "--cible-perso", "Absente"};
     },
     Code::cibleIntrouvable, "Aucune cible « Absente » dans la bibliothèque"},
};

class ErreursCibles : public testing::TestWithParam<CasErreur> {};

TEST_P(ErreursCibles, MessageCodeEtRienDEcrit)
{
    const auto& c = GetParam();
    Dossier d, son;
    ecrireWav(son / "Mix A.wav", pisteInegale(2, frequence, 25.0, 72, formesMixes[0]), frequence, false);
    const auto arguments = c.preparer(d, son.chemin("Mix A.wav"));
    const auto l = lancerAvec({"XDG_CONFIG_HOME=" + d.chemin("config"), c.variable}, arguments);
    EXPECT_EQ(l.code, static_cast<int>(c.code)) << l.erreurs;
    EXPECT_NE(l.erreurs.find(c.message), std::string::npos) << l.erreurs;
    // Sa ligne, après ce que l'écoute des fichiers a pu dire.
    const auto ligne = l.erreurs.rfind('\n', l.erreurs.find(c.message));
    EXPECT_EQ(l.erreurs.compare(ligne == std::string::npos ? 0 : ligne + 1, 8, "talve : "), 0)
        << "le message dit qui parle";
    EXPECT_FALSE((d / "config").getChildFile("Talve").exists()) << "aucune cible écrite";
    EXPECT_FALSE((d / "sortie.wav").existsAsFile());
    EXPECT_FALSE((d / "rendus").exists()) << "rien rendu";
}

INSTANTIATE_TEST_SUITE_P(Cas, ErreursCibles, testing::ValuesIn(casErreurs),
                         [](const testing::TestParamInfo<CasErreur>& cas) { return std::string(cas.param.nom); });

// Visée, une cible apprise de trois mixes tire la piste vers leur forme moyenne, à sonie égale ; le projet qui la
// vise se rouvre sans la bibliothèque et rend les mêmes échantillons, puis se réenregistre octet pour octet.
TEST_F(CiblesOutil, ViserUneCibleEtRouvrirLeProjetSansLaBibliotheque)
{
    ASSERT_EQ(apprendreLesTrois().code, 0);
    const auto l = talve({"rendu", sons->chemin("Mix.wav"), d.chemin("vise.wav"), "--cible-perso", "trois MIXES",
                          "--amount", "100", "--json", "--etat-sortie", d.chemin("projet.etat")});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    const auto rapport = json(l.sortie);
    EXPECT_EQ(rapport["reference"].toString(), "Trois mixes") << "le nom aux accents et à la casse près";
    EXPECT_EQ(rapport["vise"]["provenance"].toString(), "cible");
    EXPECT_EQ(rapport["vise"]["texte"].toString(), juce::String::fromUTF8("la cible personnelle « Trois mixes »"));
    verifierRapprochement(rapport);
    const auto projet = lireEtatHote(d / "projet.etat");
    EXPECT_EQ(referenceDans(projet).provenance, Provenance::cible);
    EXPECT_TRUE(apprisDans(projet).surReference);

    std::filesystem::remove_all(bibliotheque());
    const auto rouvert = talve({"rendu", sons->chemin("Mix.wav"), d.chemin("rouvert.wav"), "--etat",
                                d.chemin("projet.etat"), "--etat-sortie", d.chemin("rouvert.etat"), "--json"});
    ASSERT_EQ(rouvert.code, 0) << rouvert.erreurs;
    EXPECT_EQ(json(rouvert.sortie)["vise"]["provenance"].toString(), "cible");
    EXPECT_EQ(donneesWav(octets(d / "rouvert.wav")), donneesWav(octets(d / "vise.wav")));
    EXPECT_EQ(octets(d / "rouvert.etat"), octets(d / "projet.etat"));

    // Le lot vise la cible de même, chaque fichier par son propre rendu.
    ASSERT_EQ(apprendreLesTrois().code, 0);
    (d / "lot").createDirectory();
    (*sons / "Mix.wav").copyFileTo((d / "lot").getChildFile("Mix.wav"));
    const auto lot = talve({"lot", d.chemin("lot"), d.chemin("rendus"), "--cible-perso", "Trois mixes", "--quiet"});
    ASSERT_EQ(lot.code, 0) << lot.erreurs;
    const auto resume = juce::JSON::parse((d / "rendus").getChildFile("lot.json"));
    EXPECT_EQ(resume["fichiers"][0]["rapport"]["vise"]["provenance"].toString(), "cible");
}

// Écrire comme la fenêtre les écrit : une bibliothèque à elle pour ce processus, à la même date que l'outil.
class CiblesFenetreEtOutil : public CiblesOutil {
protected:
    CiblesFenetreEtOutil() { setenv("SOURCE_DATE_EPOCH", dateFixee.substr(dateFixee.find('=') + 1).c_str(), 1); }
    ~CiblesFenetreEtOutil() override { unsetenv("SOURCE_DATE_EPOCH"); }

    const juce::ScopedJuceInitialiser_GUI juce;
    const essai::BibliothequeDEssai bibliothequeFenetre;
};

// Les trois fichiers chargés d'un coup par « Charger une référence… » et ceux que l'outil écoute font la même cible,
// octet pour octet ; choisie dans la liste de la fenêtre, elle fait le même projet que --cible-perso.
TEST_F(CiblesFenetreEtOutil, LaMemeCibleEtLeMemeProjetDansLaFenetreEtDansLOutil)
{
    ASSERT_EQ(apprendreLesTrois().code, 0);
    const auto parOutil = octets(juce::File((bibliotheque() / "trois-mixes.cible").string()));

    MatchProcessor processeur;
    processeur.setNonRealtime(true);
    processeur.prepareToPlay(frequence, 512);
    processeur.updateTrackProperties({"Mix", {}});
    MatchEditor editeur{processeur, [] { return true; }};
    auto& commandes = editeur.contenuEditeur().reference();
    commandes.apprendre({*sons / nomsMixes[0], *sons / nomsMixes[1], *sons / nomsMixes[2]}, "Trois mixes");
    const auto fichier = bibliothequeFenetre.dossier() / "trois-mixes.cible";
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (processeur.moteur.lireReleve().messageReference.empty() && std::chrono::steady_clock::now() < fin)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(std::filesystem::exists(fichier)) << processeur.moteur.lireReleve().erreurReference;
    EXPECT_EQ(octets(juce::File(fichier.string())), parOutil);

    const auto l = talve({"rendu", sons->chemin("Mix.wav"), d.chemin("outil.wav"), "--cible-perso", "Trois mixes",
                          "--amount", "100", "--etat-sortie", d.chemin("outil.etat")});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    processeur.parametres.getParameter(idParametre::amount)->setValueNotifyingHost(0.5f); // 100 %
    editeur.timerCallback();
    ASSERT_EQ(commandes.listeCibles().getItemText(0), "Trois mixes");
    commandes.listeCibles().setSelectedId(1, juce::sendNotificationSync);
    const auto parPlugin = projetApresEcoute(processeur, *sons / "Mix.wav");
    const auto parOutilProjet = enveloppeDe(etatPluginDans(octets(d / "outil.etat")));
    EXPECT_EQ(parPlugin, parOutilProjet);
}

} // namespace
} // namespace talve::cli
