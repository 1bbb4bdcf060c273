// La bibliothèque des cibles sur un vrai disque : où elle vit, comment un nom devient un fichier, l'écriture
// entière ou rien, et un dossier où traînent des fichiers abîmés, vides, énormes ou étrangers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "cibles/bibliotheque.h"
#include "essai/cible_essai.h"

using namespace talve;
namespace fs = std::filesystem;

namespace {

// Un dossier neuf, effacé à la fin.
class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::string modele = (fs::temp_directory_path() / "talve-cibles-XXXXXX").string();
        if (mkdtemp(modele.data()) == nullptr)
            throw std::runtime_error("mkdtemp");
        racine = modele;
    }
    ~DossierTemporaire()
    {
        std::error_code ec;
        fs::remove_all(racine, ec);
    }
    fs::path racine;
};

CiblePerso cible(const std::string& nom, float niveau = -20)
{
    return essai::cibleDEssai(nom, bandesUniformes(niveau));
}

void ecrireFichier(const fs::path& f, const std::string& texte)
{
    std::ofstream(f, std::ios::binary) << texte;
}

std::vector<std::string> contenu(const fs::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

} // namespace

TEST(BibliothequeCibles, Dossier)
{
    using Env = std::map<std::string, std::string>;
    const struct {
        const char* nom;
        bool windows;
        Env env;
        fs::path attendu;
    } cas[] = {
        {"XDG", false, {{"XDG_CONFIG_HOME", "/x/conf"}, {"HOME", "/home/u"}}, "/x/conf/Talve/cibles"},
        {"XDG relatif, ignoré", false, {{"XDG_CONFIG_HOME", "conf"}, {"HOME", "/home/u"}}, "/home/u/.config/Talve/cibles"},
        {"XDG vide", false, {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.config/Talve/cibles"},
        {"HOME seul", false, {{"HOME", "/home/u"}}, "/home/u/.config/Talve/cibles"},
        {"rien", false, {}, {}},
        {"HOME relatif", false, {{"HOME", "u"}}, {}},
        {"Windows", true, {{"APPDATA", "C:\\Users\\é\\AppData\\Roaming"}, {"HOME", "/home/u"}},
         fs::u8path("C:\\Users\\é\\AppData\\Roaming") / "Talve" / "cibles"},
        {"Windows sans APPDATA", true, {{"XDG_CONFIG_HOME", "/x"}}, {}},
    };
    for (const auto& c : cas) {
        const auto lire = [&](const char* nom) -> std::optional<std::string> {
            const auto it = c.env.find(nom);
            return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        EXPECT_EQ(dossierCibles(c.windows, lire), c.attendu) << c.nom;
    }
}

TEST(BibliothequeCibles, NomDeFichierSansDanger)
{
    const struct {
        std::string nom;
        std::string fichier;
    } cas[] = {
        {"Voix de l'album", "voix-de-l-album.cible"},
        {"../../etc/passwd", "etc-passwd.cible"},
        {"C:\\Windows\\System32", "c-windows-system32.cible"},
        {"..", "cible.cible"},
        {"mix.final.cible", "mix-final-cible.cible"},
        {"CON", "cible-con.cible"},
        {"lpt1", "cible-lpt1.cible"},
        {"Été chaud", "Été-chaud.cible"},
        {"a:b*c?d\"e<f>g|h", "a-b-c-d-e-f-g-h.cible"},
        {std::string(80, 'z'), std::string(60, 'z') + ".cible"},
        // Coupé avant un caractère qui ne tiendrait pas entier.
        {std::string(59, 'z') + "é", std::string(59, 'z') + ".cible"},
    };
    for (const auto& c : cas) {
        const std::string f = nomDeFichier(c.nom);
        EXPECT_EQ(f, c.fichier) << c.nom;
        EXPECT_EQ(f.find('/'), std::string::npos);
        EXPECT_EQ(f.find('\\'), std::string::npos);
        EXPECT_EQ(f.find(".."), std::string::npos);
    }
}

TEST(BibliothequeCibles, EcrireListerLireSupprimer)
{
    DossierTemporaire d;
    const fs::path dossier = d.racine / "config" / "Talve" / "cibles"; // créé à la première écriture
    EXPECT_TRUE(listerCibles(dossier).cibles.empty());
    EXPECT_EQ(listerCibles(dossier).erreur, "");

    const Ecriture voix = ecrireCible(dossier, cible("Voix de l'album"));
    ASSERT_EQ(voix.erreur, "");
    EXPECT_EQ(voix.fichier, dossier / "voix-de-l-album.cible");
    ASSERT_EQ(ecrireCible(dossier, cible("Mix client")).erreur, "");
    // Un autre nom qui donne le même nom de fichier : un fichier à lui.
    const Ecriture autre = ecrireCible(dossier, cible("voix de l'album"));
    ASSERT_EQ(autre.erreur, "");
    EXPECT_EQ(autre.fichier, dossier / "voix-de-l-album-2.cible");
    // Le même nom : remplacée dans son fichier, sans temporaire laissé derrière.
    ASSERT_EQ(ecrireCible(dossier, cible("Voix de l'album", -30)).fichier, voix.fichier);
    EXPECT_EQ(contenu(dossier), (std::vector<std::string>{"mix-client.cible", "voix-de-l-album-2.cible",
                                                          "voix-de-l-album.cible"}));

    const Bibliotheque b = listerCibles(dossier);
    EXPECT_TRUE(b.sautes.empty());
    ASSERT_EQ(b.cibles.size(), 3u);
    EXPECT_EQ(b.cibles[0].cible, cible("Mix client"));
    EXPECT_EQ(b.cibles[1].cible, cible("Voix de l'album", -30));
    EXPECT_EQ(b.cibles[2].cible.nom, "voix de l'album");
    EXPECT_EQ(*lireCible(voix.fichier).cible, cible("Voix de l'album", -30));

    EXPECT_TRUE(supprimerCible(dossier, "Mix client").trouvee);
    EXPECT_FALSE(supprimerCible(dossier, "Mix client").trouvee);
    EXPECT_FALSE(fs::exists(dossier / "mix-client.cible"));
    EXPECT_EQ(listerCibles(dossier).cibles.size(), 2u);
}

TEST(BibliothequeCibles, EcritureRefusee)
{
    DossierTemporaire d;
    ecrireFichier(d.racine / "fichier", "pas un dossier");
    EXPECT_NE(ecrireCible(d.racine / "fichier", cible("X")).erreur, "");
    EXPECT_NE(ecrireCible(d.racine, cible(" X ")).erreur, "") << "nom sale";
    EXPECT_NE(ecrireCible({}, cible("X")).erreur, "") << "pas de dossier";
    // Un fichier abîmé qui porte déjà le nom de fichier n'est pas écrasé.
    ecrireFichier(d.racine / "x.cible", "talve-cible 1\nabîmé");
    const Ecriture e = ecrireCible(d.racine, cible("X"));
    ASSERT_EQ(e.erreur, "");
    EXPECT_EQ(e.fichier, d.racine / "x-2.cible");
    std::ifstream abime(d.racine / "x.cible");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(abime), {}), "talve-cible 1\nabîmé");
}

// Ce qui traîne dans le dossier est sauté, avec sa raison ; les bonnes cibles restent, et rien n'attend.
TEST(BibliothequeCibles, FichiersAbimesSautes)
{
    DossierTemporaire d;
    const fs::path& dossier = d.racine;
    ASSERT_EQ(ecrireCible(dossier, cible("Bonne")).erreur, "");
    const std::string bon = texteCible(cible("Autre"));
    const struct {
        const char* fichier;
        std::string texte;
        const char* raison; // vide : ignoré sans rien dire
    } cas[] = {
        {"vide.cible", "", "vide"},
        {"enorme.cible", bon + std::string(octetsCibleMax, '#'), "trop gros"},
        {"etranger.cible", std::string("RIFF\0\0\0\0WAVE", 12), "pas une cible"},
        {"tronque.cible", bon.substr(0, bon.size() / 3), "il manque la bande"},
        {"futur.cible", "talve-cible 9\nnom Futur\n", "plus récent"},
        {"notes.txt", "mes réglages", "pas une cible"},
        {"double.cible", texteCible(cible("Bonne")), "même nom que bonne.cible"},
        {".bonne.cible.tmp-123", bon, ""},
    };
    for (const auto& c : cas)
        ecrireFichier(dossier / c.fichier, c.texte);
    fs::create_directory(dossier / "sous-dossier.cible");
    ASSERT_EQ(mkfifo((dossier / "tube.cible").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dossier / "zero.cible");
    fs::create_symlink(dossier / "absent", dossier / "lien-mort.cible");

    const Bibliotheque b = listerCibles(dossier);
    EXPECT_EQ(b.erreur, "");
    ASSERT_EQ(b.cibles.size(), 1u);
    EXPECT_EQ(b.cibles[0].cible.nom, "Bonne");
    std::map<std::string, std::string> raisons;
    for (const auto& s : b.sautes)
        raisons[s.fichier.filename().string()] = s.message();
    for (const auto& c : cas) {
        if (*c.raison == '\0') {
            EXPECT_EQ(raisons.count(c.fichier), 0u) << c.fichier;
            continue;
        }
        ASSERT_EQ(raisons.count(c.fichier), 1u) << c.fichier;
        EXPECT_NE(raisons[c.fichier].find(c.raison), std::string::npos) << raisons[c.fichier];
        EXPECT_EQ(raisons[c.fichier].rfind(c.fichier, 0), 0u) << "le message nomme le fichier";
    }
    for (const char* special : {"tube.cible", "zero.cible", "lien-mort.cible"})
        EXPECT_EQ(raisons.count(special), 1u) << special;
    EXPECT_EQ(raisons.count("sous-dossier.cible"), 0u);
    EXPECT_EQ(b.sautes.size(), 10u);
}
