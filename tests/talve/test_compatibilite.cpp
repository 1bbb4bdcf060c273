// Un projet enregistré avant que les références n'existent se rouvre et rend le même son, au bit près :
// la piste de la démo rendue avec son état donne les échantillons que la version d'alors avait rendus
// (l'empreinte FNV-1a 64 bits du bloc « data » du WAV qu'elle avait écrit ; le fichier entier, en-tête
// de JUCE compris, avait pour empreinte fe0497e286305d75).
#include "outil.h"

namespace talve::cli {
namespace {

constexpr std::uint64_t empreinteRendueAlors = 0x17f7f00af8fb8a81ull;
// Enregistré par 13df3af en visant un fichier de référence, avant la correction qui rejoint la référence et
// avant les cibles personnelles : l'empreinte du bloc « data » qu'il rendait.
constexpr std::uint64_t empreinteReferenceAlors = 0xaab82a1a3df4e2a5ull;

std::uint64_t empreinte(const juce::MemoryBlock& octets)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < octets.getSize(); ++i) {
        h ^= static_cast<std::uint8_t>(octets[i]);
        h *= 0x100000001b3ull;
    }
    return h;
}

TEST(Compatibilite, UnProjetDAvantLesReferencesRendLeMemeSon)
{
    Dossier d;
    ASSERT_EQ(lancerProgramme(TALVE_PISTE_DEMO, {d.chemin("lead-vox.wav")}).code, 0);
    const auto l = lancer({"rendu", d.chemin("lead-vox.wav"), d.chemin("sortie.wav"), "--etat",
                           TALVE_SOURCES "/tests/talve/anciens/lead-vox-avant-reference.etat"});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    EXPECT_EQ(empreinte(donneesWav(octets(d / "sortie.wav"))), empreinteRendueAlors);
}

// La correction figée dans le projet l'emporte sur la nouvelle règle de la référence, et l'état se
// réenregistre tel qu'il était, octet pour octet.
TEST(Compatibilite, UnProjetQuiViseUnFichierRendLeMemeSonEtSeReenregistreALIdentique)
{
    Dossier d;
    ASSERT_EQ(lancerProgramme(TALVE_PISTE_DEMO, {d.chemin("lead-vox.wav")}).code, 0);
    const juce::File ancien(TALVE_SOURCES "/tests/talve/anciens/lead-vox-reference-fichier.etat");
    const auto l = lancer({"rendu", d.chemin("lead-vox.wav"), d.chemin("sortie.wav"), "--etat",
                           ancien.getFullPathName().toStdString(), "--etat-sortie", d.chemin("nouveau.etat")});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    EXPECT_EQ(empreinte(donneesWav(octets(d / "sortie.wav"))), empreinteReferenceAlors);
    EXPECT_EQ(octets(d / "nouveau.etat"), octets(ancien));
}

} // namespace
} // namespace talve::cli
