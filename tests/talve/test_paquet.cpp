// Le paquet que l'outil charge : désigné, sinon à côté de lui, sinon dans les dossiers VST3 ; et, quand il
// n'y en a aucun, ce qu'il a cherché.
#include <cstdlib>

#include "outil.h"
#include "talve/echec.h"
#include "talve/paquet.h"

namespace talve::cli {
namespace {

// Un préfixe d'installation, un dossier d'utilisateur et deux dossiers du système, dans un dossier neuf.
struct Lieux {
    Dossier d;
    LieuxPaquet lieux;
    Lieux()
    {
        lieux.programme = d.chemin("prefixe/bin/talve");
        lieux.maison = d.chemin("maison");
        lieux.systeme = {d.chemin("sys1"), d.chemin("sys2")};
    }
    void creer(const char* chemin) const { ASSERT_TRUE((d / chemin).createDirectory()) << chemin; }
};

TEST(Paquet, LePremierQuiExisteDansLOrdre)
{
    struct Cas {
        const char* nom;
        std::vector<const char*> existants;
        const char *option, *variable;
        const char* choisi; // vide : aucun
        size_t cherches;    // combien de lieux regardés
    };
    const Cas cas[] = {
        {"installé à côté de l'outil", {"prefixe/lib/vst3/Talve.vst3"}, nullptr, nullptr, "prefixe/lib/vst3/Talve.vst3", 1},
        {"installé avant celui de l'utilisateur", {"prefixe/lib/vst3/Talve.vst3", "maison/.vst3/Talve.vst3"}, nullptr,
         nullptr, "prefixe/lib/vst3/Talve.vst3", 1},
        {"celui de l'utilisateur", {"maison/.vst3/Talve.vst3", "sys1/Talve.vst3"}, nullptr, nullptr,
         "maison/.vst3/Talve.vst3", 3},
        {"les dossiers du système dans l'ordre", {"sys2/Talve.vst3"}, nullptr, nullptr, "sys2/Talve.vst3", 5},
        {"--plugin", {"ailleurs/Talve.vst3", "prefixe/lib/vst3/Talve.vst3"}, "ailleurs/Talve.vst3", nullptr,
         "ailleurs/Talve.vst3", 1},
        {"--plugin avant la variable", {"a.vst3", "b.vst3"}, "a.vst3", "b.vst3", "a.vst3", 1},
        {"la variable", {"b.vst3", "prefixe/lib/vst3/Talve.vst3"}, nullptr, "b.vst3", "b.vst3", 1},
        {"une variable vide ne désigne rien", {"sys1/Talve.vst3"}, nullptr, "", "sys1/Talve.vst3", 4},
        {"un paquet désigné absent : aucun autre", {"prefixe/lib/vst3/Talve.vst3"}, "absent.vst3", nullptr, "", 1},
        {"rien nulle part", {}, nullptr, nullptr, "", 5},
    };
    for (const auto& c : cas) {
        Lieux l;
        for (const char* e : c.existants)
            l.creer(e);
        // Les chemins désignés sont relatifs au dossier courant, comme sur la ligne de commande.
        const auto courant = juce::File::getCurrentWorkingDirectory();
        (l.d / "").setAsCurrentWorkingDirectory();
        if (c.option != nullptr)
            l.lieux.option = c.option;
        if (c.variable != nullptr)
            l.lieux.variable = c.variable;
        const auto r = chercherPaquet(l.lieux);
        courant.setAsCurrentWorkingDirectory();
        EXPECT_EQ(r.choisi, *c.choisi == '\0' ? std::string() : l.d.chemin(c.choisi)) << c.nom;
        EXPECT_EQ(r.cherches.size(), c.cherches) << c.nom;
    }
}

// Ce qui est cherché sans rien de désigné, dans l'ordre : à côté de l'outil installé, dans sa
// construction, chez l'utilisateur, puis dans le système.
TEST(Paquet, CeQuiAEteCherche)
{
    Lieux l;
    const auto r = chercherPaquet(l.lieux);
    ASSERT_EQ(r.cherches.size(), 5u);
    EXPECT_EQ(r.cherches[0], l.d.chemin("prefixe/lib/vst3/Talve.vst3"));
    EXPECT_EQ(r.cherches[1].rfind(l.d.chemin("prefixe/bin/Talve_artefacts/"), 0), 0u) << r.cherches[1];
    EXPECT_EQ(r.cherches[2], l.d.chemin("maison/.vst3/Talve.vst3"));
    EXPECT_EQ(r.cherches[3], l.d.chemin("sys1/Talve.vst3"));
    EXPECT_EQ(r.cherches[4], l.d.chemin("sys2/Talve.vst3"));
}

// L'outil copié dans un préfixe, le paquet dans <préfixe>/lib/vst3 : il le trouve par son propre chemin,
// sans rien de compilé en dur, et le dit.
TEST(Paquet, LOutilInstalleTrouveLePaquetInstalle)
{
    Dossier d;
    ASSERT_TRUE((d / "prefixe/bin").createDirectory());
    ASSERT_TRUE((d / "prefixe/lib/vst3").createDirectory());
    const auto outil = d / "prefixe/bin/talve";
    ASSERT_TRUE(juce::File(TALVE_OUTIL).copyFileTo(outil));
    ASSERT_TRUE(outil.setExecutePermission(true));
    const juce::File construit(TALVE_PAQUET_VST3);
    ASSERT_TRUE(construit.createSymbolicLink(d / "prefixe/lib/vst3/Talve.vst3", false));
    ecrireWav(d / "piste.wav", pisteInegale(2, 48000.0, 3.0, 3), 48000.0, false);

    const auto version = lancerProgramme(outil.getFullPathName().toStdString(), {"--version"});
    EXPECT_EQ(version.code, 0) << version.erreurs;
    EXPECT_EQ(version.sortie.rfind("talve " TALVE_VERSION "\n", 0), 0u) << version.sortie;
    EXPECT_NE(version.sortie.find("Paquet : " + d.chemin("prefixe/lib/vst3/Talve.vst3")), std::string::npos)
        << version.sortie;
    const auto analyse = lancerProgramme(outil.getFullPathName().toStdString(), {"analyse", d.chemin("piste.wav"), "--json"});
    EXPECT_EQ(analyse.code, 0) << analyse.erreurs;
    EXPECT_TRUE(json(analyse.sortie)["instrument"].isString()) << analyse.sortie;
}

} // namespace
} // namespace talve::cli
