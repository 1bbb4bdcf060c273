// La reconnaissance par le son sur le lot de contrôle du corpus d'instruments réels (tools/corpus) : un fichier
// court par famille que le son sait dire, rendu par des paquets Debian dont le modèle n'a jamais rien appris,
// écouté par le vrai paquet sous un nom neutre.
#include <string>

#include "familles/familles.h"
#include "outil.h"

namespace talve::cli {
namespace {

TEST(ReconnaissanceParLeSon, InstrumentsReels)
{
    struct Cas {
        const char* fichier;
        Famille famille;
    };
    const Cas cas[] = {
        {"controle-kick-csound", kick},        {"controle-caisse-csound", caisseClaire},
        {"controle-charley-csound", charley},  {"controle-kit-csound", percussions},
        {"controle-basse-csound", basse},      {"controle-voix-asterisk-it", voix},
        {"controle-nappe-csound", nappe},      {"controle-mix-csound", mix},
    };
    const std::string dossier = dossierSousEnsemble();
    ASSERT_FALSE(dossier.empty());
    int numero = 0;
    for (const auto& c : cas) {
        // Un nom de piste que la station donne d'elle-même : il ne dit rien, le son décide.
        const auto l = lancer({"analyse", dossier + "/" + c.fichier + ".wav", "--piste",
                               "Audio " + std::to_string(++numero), "--json"});
        ASSERT_EQ(l.code, 0) << c.fichier << " : " << l.erreurs;
        const auto rapport = json(l.sortie);
        EXPECT_EQ(static_cast<int>(rapport["famille"]), c.famille) << c.fichier << " : " << l.sortie;
        EXPECT_EQ(rapport["source"].toString(), "son") << c.fichier;
    }
}

} // namespace
} // namespace talve::cli
