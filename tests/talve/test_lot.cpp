// talve lot sur un dossier de pistes aux noms parlants : chacune rendue et reconnue par son nom, un
// fichier cassé rapporté sans arrêter les autres, les entrées jamais écrites, le résumé en JSON et CSV.
#include <juce_graphics/juce_graphics.h>

#include <map>

#include "essai/frequence.h"
#include "outil.h"

namespace talve::cli {
namespace {

constexpr double frequence = essai::frequenceEssai;

TEST(Lot, RendTousLesFichiersEtRapporteCeluiQuiCasse)
{
    Dossier d;
    const auto entree = d / "stems";
    entree.createDirectory();
    struct Piste { const char* fichier; const char* instrument; };
    const Piste pistes[] = {{"Kick In.wav", "Kick"}, {"Bass DI.wav", "Basse / 808"}, {"Lead Vox.wav", "Voix"}};
    juce::int64 graine = 20;
    for (const auto& p : pistes)
        ecrireWav(entree.getChildFile(p.fichier), pisteInegale(2, frequence, 8.0, graine++), frequence, false);
    entree.getChildFile("Casse.wav").replaceWithText("pas de l'audio");
    std::map<juce::String, juce::MemoryBlock> avant;
    for (const auto& f : entree.findChildFiles(juce::File::findFiles, false))
        avant[f.getFileName()] = octets(f);

    const auto sortie = d / "rendus";
    const auto l = lancer({"lot", entree.getFullPathName().toStdString(), sortie.getFullPathName().toStdString(),
                           "--jobs", "2", "--etats", "--json"});
    EXPECT_EQ(l.code, 12) << "un fichier a échoué\n" << l.erreurs;
    EXPECT_NE(l.erreurs.find("talve : 1 fichier en échec."), std::string::npos) << l.erreurs;
    const auto resume = json(l.sortie);
    EXPECT_EQ(static_cast<int>(resume["reussis"]), 3) << l.sortie;
    EXPECT_EQ(static_cast<int>(resume["echecs"]), 1);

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
        ASSERT_NE(p, std::end(pistes));
        EXPECT_EQ(f["rapport"]["instrument"].toString(), juce::String::fromUTF8(p->instrument));
        EXPECT_EQ(f["rapport"]["source"].toString(), "nom");
        const auto base = juce::File(nom).getFileNameWithoutExtension();
        EXPECT_EQ(lireWav(sortie.getChildFile(base + ".wav")).echantillons.getNumSamples(),
                  static_cast<int>(8.0 * frequence));
        EXPECT_TRUE(sortie.getChildFile(base + ".etat").existsAsFile());
    }
    EXPECT_EQ(json(sortie.getChildFile("lot.json").loadFileAsString().toStdString())["echecs"], resume["echecs"]);
    const auto csv = sortie.getChildFile("lot.csv").loadFileAsString();
    EXPECT_EQ(csv.upToFirstOccurrenceOf("\n", false, false).upToFirstOccurrenceOf(",", false, false), "fichier");
    EXPECT_EQ(juce::StringArray::fromLines(csv.trim()).size(), 5) << csv;
    for (const auto& [nom, contenu] : avant)
        EXPECT_EQ(octets(entree.getChildFile(nom)), contenu) << nom << " : une entrée n'est jamais écrite";
}

// La ligne de reconnaissance sous l'en-tête de l'éditeur (unités du dessin, à la taille de conception).
const juce::Rectangle<int> ligneReconnaissance{26, 68, 868, 20};

bool memesPixels(const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return false;
    return true;
}

juce::Image ligneDe(const juce::File& png)
{
    const auto image = juce::ImageFileFormat::loadFrom(png);
    return image.isValid() ? image.getClippedImage(ligneReconnaissance).createCopy() : juce::Image();
}

// Quatre rendus à la fois, chacun avec son éditeur sur le même écran : chaque photo est celle de son
// fichier. Sa ligne de reconnaissance est celle que donne le même fichier rendu seul, et les quatre diffèrent.
TEST(Lot, QuatreTravauxQuatrePhotosChacuneASaPiste)
{
    Dossier d;
    const auto entree = d / "stems";
    entree.createDirectory();
    const char* const fichiers[] = {"Lead Vox.wav", "Bass DI.wav", "Kick In.WAV", "Guitare Électrique.aiff"};
    juce::int64 graine = 60;
    for (const char* f : fichiers)
        ecrireWav(entree.getChildFile(juce::String::fromUTF8(f)), pisteInegale(2, frequence, 3.0, graine++), frequence,
                  false);
    const auto sortie = d / "rendus";
    const auto l = lancer({"lot", entree.getFullPathName().toStdString(), sortie.getFullPathName().toStdString(),
                           "--jobs", "4", "--captures", "--etats"});
    ASSERT_EQ(l.code, 0) << l.erreurs;

    std::vector<juce::Image> lignes;
    for (const char* f : fichiers) {
        const auto nom = juce::File(juce::String::fromUTF8(f)).getFileNameWithoutExtension();
        SCOPED_TRACE(nom);
        const auto photo = ligneDe(sortie.getChildFile(nom + ".png"));
        ASSERT_TRUE(photo.isValid());
        const auto seule = d / "seule.png";
        const auto r = lancer({"rendu", entree.getChildFile(juce::String::fromUTF8(f)).getFullPathName().toStdString(),
                               d.chemin("seule.wav"), "--etat", sortie.getChildFile(nom + ".etat").getFullPathName().toStdString(),
                               "--capture", seule.getFullPathName().toStdString(), "--quiet"});
        ASSERT_EQ(r.code, 0) << r.erreurs;
        EXPECT_TRUE(memesPixels(photo, ligneDe(seule))) << "la photo du lot montre un autre fichier";
        for (const auto& autre : lignes)
            EXPECT_FALSE(memesPixels(photo, autre)) << "deux photos disent la même reconnaissance";
        lignes.push_back(photo);
    }
}

// Des extensions en capitales, un fichier 5.1 et un rendu en FLAC : chaque avis du rendu reste sur la
// ligne de son fichier, et le compte s'accorde.
TEST(Lot, ExtensionsEnCapitalesEtAvisDeChaqueFichier)
{
    Dossier d;
    const auto entree = d / "stems";
    entree.createDirectory();
    ecrireWav(entree.getChildFile("Snare Top.WAV"), pisteInegale(6, frequence, 3.0, 70), frequence, false);
    ecrireWav(entree.getChildFile("Keys.AIFF"), pisteInegale(2, frequence, 3.0, 71), frequence, true);
    const auto sortie = d / "rendus";
    const auto l = lancer({"lot", entree.getFullPathName().toStdString(), sortie.getFullPathName().toStdString(),
                           "--format", "FLAC"});
    ASSERT_EQ(l.code, 0) << l.erreurs;
    EXPECT_NE(l.erreurs.find("Lot fini : 2 fichiers."), std::string::npos) << l.erreurs;
    for (const auto& ligne : juce::StringArray::fromLines(juce::String::fromUTF8(l.sortie.c_str()))) {
        if (ligne.startsWith("Snare Top.WAV : "))
            EXPECT_TRUE(ligne.contains(juce::String::fromUTF8("6 canaux : seuls les deux premiers sont corrigés")))
                << ligne;
        else if (ligne.startsWith("Keys.AIFF : "))
            EXPECT_TRUE(ligne.contains("FLAC n'a pas de flottants")) << ligne;
        else if (ligne.isNotEmpty())
            ADD_FAILURE() << ligne;
    }
    EXPECT_TRUE(sortie.getChildFile("Snare Top.flac").existsAsFile());
    EXPECT_TRUE(sortie.getChildFile("Keys.flac").existsAsFile());
    EXPECT_TRUE(sortie.getChildFile("lot.csv").loadFileAsString().contains("FLAC n'a pas de flottants"));

    const auto un = d / "un";
    un.createDirectory();
    entree.getChildFile("Keys.AIFF").copyFileTo(un.getChildFile("Keys.aif"));
    const auto seul = lancer({"lot", un.getFullPathName().toStdString(), (d / "seul").getFullPathName().toStdString()});
    ASSERT_EQ(seul.code, 0) << seul.erreurs;
    EXPECT_NE(seul.erreurs.find("Lot fini : 1 fichier."), std::string::npos) << seul.erreurs;
}

// Un dossier de sortie où même l'administrateur n'écrit rien : rien n'est rendu, chaque fichier le dit.
TEST(Lot, DossierDeSortieNonInscriptibleAvantToutRendu)
{
    Dossier d;
    ecrireWav(d / "Lead Vox.wav", pisteInegale(2, frequence, 1.0, 3), frequence, false);
    ecrireWav(d / "Bass DI.wav", pisteInegale(2, frequence, 1.0, 4), frequence, false);
    const auto l = lancer({"lot", d.chemin(""), "/sys/kernel"});
    EXPECT_EQ(l.code, 7) << l.erreurs;
    EXPECT_NE(l.sortie.find("Bass DI.wav : NON RENDU, le dossier /sys/kernel n'est pas inscriptible (permission refusée)"),
              std::string::npos)
        << l.sortie;
    EXPECT_NE(l.sortie.find("Lead Vox.wav : NON RENDU"), std::string::npos) << l.sortie;
    EXPECT_EQ(l.erreurs.find("Écoute"), std::string::npos) << "rien n'est écouté\n" << l.erreurs;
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
