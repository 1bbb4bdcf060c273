// talve lot sur un dossier de pistes aux noms parlants : chacune rendue et reconnue par son nom, un
// fichier cassé rapporté sans arrêter les autres, les entrées jamais écrites, le résumé en JSON et CSV.
#include <map>

#include "outil.h"

namespace talve::cli {
namespace {

// Both tests use this rate, and the first derives a length from it: 8 s give 8.0 * 48000 = 384000
// samples per rendered file.
constexpr double frequence = 48000.0;

// One batch run covers three valid tracks and a broken file. The test then cross-checks the
// printed summary, the rendered files, the saved summaries and the bytes of the inputs.
TEST(Lot, RendTousLesFichiersEtRapporteCeluiQuiCasse)
{
    Dossier d;
    const auto entree = d / "stems";
    entree.createDirectory();
    struct Piste { const char* fichier; const char* instrument; };
    const Piste pistes[] = {{"Kick In.wav", "Kick"}, {"Bass DI.wav", "Basse / 808"}, {"Lead Vox.wav", "Voix"}};
    // The tracks get 20, 21 and 22 in turn, so no two of them are generated from the same value.
    juce::int64 graine = 20;
    for (const auto& p : pistes)
        ecrireWav(entree.getChildFile(p.fichier), pisteInegale(2, frequence, 8.0, graine++), frequence, false);
    // Plain text under a .wav name: the batch must take it as a track, fail to read it and say so
    // in its reason.
    entree.getChildFile("Casse.wav").replaceWithText("pas de l'audio");
    // The inputs' bytes are taken before the run, broken file included, to be compared once
    // everything has been written.
    std::map<juce::String, juce::MemoryBlock> avant;
    for (const auto& f : entree.findChildFiles(juce::File::findFiles, false))
        avant[f.getFileName()] = octets(f);

    const auto sortie = d / "rendus";
    // The .etat files checked below come from --etats, and --json puts on standard output the
    // summary that is parsed next.
    const auto l = lancer({"lot", entree.getFullPathName().toStdString(), sortie.getFullPathName().toStdString(),
                           "--jobs", "2", "--etats", "--json"});
    // One failure among four is enough for code 12, even though the three other renders exist.
    EXPECT_EQ(l.code, 12) << "un fichier a échoué\n" << l.erreurs;
    const auto resume = json(l.sortie);
    EXPECT_EQ(static_cast<int>(resume["reussis"]), 3) << l.sortie;
    EXPECT_EQ(static_cast<int>(resume["echecs"]), 1);

    // Entries are matched by file name, so the order in which two jobs finish does not matter.
    for (const auto& f : *resume["fichiers"].getArray()) {
        const auto nom = f["fichier"].toString();
        SCOPED_TRACE(nom);
        if (nom == "Casse.wav") {
            EXPECT_FALSE(static_cast<bool>(f["reussi"]));
            EXPECT_TRUE(f["raison"].toString().contains("lisible")) << f["raison"].toString();
            continue;
        }
        ASSERT_TRUE(static_cast<bool>(f["reussi"])) << f["raison"].toString();
        const auto* p = std::find_if(std::begin(pistes), std::end(pistes), [&](const Piste& x) { return nom == x.fichier; });
        // An unknown name stops the test here, before p is dereferenced.
        ASSERT_NE(p, std::end(pistes));
        EXPECT_EQ(f["rapport"]["instrument"].toString(), juce::String::fromUTF8(p->instrument));
        EXPECT_EQ(f["rapport"]["source"].toString(), "nom");
        // "Kick In.wav" gives "Kick In", hence "Kick In.wav" and "Kick In.etat" in the output
        // folder.
        const auto base = juce::File(nom).getFileNameWithoutExtension();
        EXPECT_EQ(lireWav(sortie.getChildFile(base + ".wav")).echantillons.getNumSamples(),
                  static_cast<int>(8.0 * frequence));
        EXPECT_TRUE(sortie.getChildFile(base + ".etat").existsAsFile());
    }
    EXPECT_EQ(json(sortie.getChildFile("lot.json").loadFileAsString().toStdString())["echecs"], resume["echecs"]);
    const auto csv = sortie.getChildFile("lot.csv").loadFileAsString();
    EXPECT_EQ(csv.upToFirstOccurrenceOf("\n", false, false).upToFirstOccurrenceOf(",", false, false), "fichier");
    // One header, three successes and one failure make five lines. Trimming first keeps a final
    // newline from counting as a sixth, empty one.
    EXPECT_EQ(juce::StringArray::fromLines(csv.trim()).size(), 5) << csv;
    for (const auto& [nom, contenu] : avant)
        EXPECT_EQ(octets(entree.getChildFile(nom)), contenu) << nom << " : une entrée n'est jamais écrite";
}

TEST(Lot, DossierDeSortieEgalALEntreeRefuse)
{
    // The folder holds a valid track, so the refusal cannot be put down to an empty input. Outputs
    // keep the name of their source, so sharing the folder would aim the render at the input
    // itself.
    Dossier d;
    ecrireWav(d / "Lead Vox.wav", pisteInegale(2, frequence, 1.0, 3), frequence, false);
    const auto l = lancer({"lot", d.chemin(""), d.chemin("")});
    EXPECT_EQ(l.code, 6) << l.erreurs;
}

} // namespace
} // namespace talve::cli
