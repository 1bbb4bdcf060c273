#include "outil.h"

#include <stdlib.h>

#include <cstring>
#include <stdexcept>

#include "essai/jeu_processeur.h"

namespace talve::cli {

namespace {
// mkdtemp crée le dossier d'un coup : deux processus de test lancés ensemble n'en partagent jamais un.
juce::File dossierNeuf()
{
    auto modele = juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("talve-cli-XXXXXX")
                      .getFullPathName().toStdString();
    // mkdtemp replaces the six X in place, so modele holds the real path afterwards.
    if (mkdtemp(modele.data()) == nullptr)
        throw std::runtime_error("mkdtemp : " + modele);
    return juce::File(modele);
}
} // namespace

Dossier::Dossier() : racine(dossierNeuf()) {}

juce::MemoryBlock enveloppeDe(const juce::MemoryBlock& etatPlugin)
{
    constexpr size_t entete = 8, octetNul = 1;
    const auto longueur = juce::ByteOrder::littleEndianInt(juce::addBytesToPointer(etatPlugin.getData(), 4));
    return juce::MemoryBlock(etatPlugin.getData(), entete + longueur + octetNul);
}

Dossier::~Dossier() { racine.deleteRecursively(); }

void verifierRapprochement(const juce::var& rapport)
{
    constexpr double toleranceSonie = 0.3; // LU
    const double avant = rapport["ecart"]["avant"], apres = rapport["ecart"]["apres"];
    EXPECT_LE(apres, 0.25 * avant) << "écart à la forme visée, dans le cœur : " << avant << " → " << apres;
    const double entree = rapport["sonieLufs"]["entree"], sortie = rapport["sonieLufs"]["sortie"];
    EXPECT_NEAR(sortie, entree, toleranceSonie);
    testing::Test::RecordProperty("ecartAvantDb", std::to_string(avant));
    testing::Test::RecordProperty("ecartApresDb", std::to_string(apres));
    testing::Test::RecordProperty("ecartSonieLu", std::to_string(sortie - entree));
}

juce::MemoryBlock projetApresEcoute(MatchProcessor& processeur, const juce::File& fichier)
{
    // La piste en boucle, par blocs de 512 comme l'outil la joue.
    constexpr int bloc = 512;
    constexpr double limite = 120.0;
    const auto piste = lireWav(fichier);
    const auto& e = piste.echantillons;
    const int longueur = e.getNumSamples();
    juce::MemoryBlock projet;
    if (longueur > 0 && essai::jouerJusquAApprendre(processeur, piste.frequence, bloc, limite,
                                                     [&](juce::AudioBuffer<float>& tampon, long debut) {
                                                         for (int c = 0; c < 2; ++c)
                                                             for (int i = 0; i < bloc; ++i)
                                                                 tampon.setSample(
                                                                     c, i,
                                                                     e.getSample(std::min(c, e.getNumChannels() - 1),
                                                                                 static_cast<int>((debut + i) % longueur)));
                                                     }))
        processeur.getStateInformation(projet);
    return projet;
}

juce::AudioBuffer<float> pisteInegale(int canaux, double frequence, double secondes, juce::int64 graine,
                                      const std::vector<hote::Bosse>& forme)
{
    juce::AudioBuffer<float> piste(canaux, static_cast<int>(secondes * frequence));
    auto generateur = forme.empty() ? hote::PisteInegale(frequence, graine) : hote::PisteInegale(frequence, graine, forme);
    generateur.remplir(piste);
    return piste;
}

void ecrireWav(const juce::File& f, const juce::AudioBuffer<float>& piste, double frequence, bool flottant)
{
    // FileOutputStream opens an existing file at its end, so an old file has to go first.
    f.deleteFile();
    auto flux = std::make_unique<juce::FileOutputStream>(f);
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> ecrivain(wav.createWriterFor(
        flux.get(), frequence, static_cast<unsigned>(piste.getNumChannels()), flottant ? 32 : 24, {}, 0));
    ASSERT_NE(ecrivain, nullptr);
    // Once created, the writer owns the stream; releasing it earlier would leak it if creation
    // failed.
    flux.release();
    ASSERT_TRUE(ecrivain->writeFromAudioSampleBuffer(piste, 0, piste.getNumSamples()));
}

WavLu lireWav(const juce::File& f)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> lecteur(formats.createReaderFor(f));
    WavLu lu;
    // An unreadable file gives a WavLu with no samples and a rate of 0, which callers can test.
    if (lecteur == nullptr)
        return lu;
    lu.frequence = lecteur->sampleRate;
    lu.flottant = lecteur->usesFloatingPointData;
    lu.bits = lecteur->bitsPerSample;
    lu.echantillons.setSize(static_cast<int>(lecteur->numChannels), static_cast<int>(lecteur->lengthInSamples));
    lecteur->read(&lu.echantillons, 0, lu.echantillons.getNumSamples(), 0, true, true);
    return lu;
}

juce::MemoryBlock octets(const juce::File& f)
{
    // A missing file gives an empty block.
    juce::MemoryBlock m;
    f.loadFileAsData(m);
    return m;
}

juce::MemoryBlock donneesWav(const juce::MemoryBlock& wav)
{
    constexpr size_t debutBlocs = 12, enteteBloc = 8;
    const auto* o = static_cast<const char*>(wav.getData());
    for (size_t p = debutBlocs; p + enteteBloc <= wav.getSize();) {
        const auto taille = static_cast<size_t>(juce::ByteOrder::littleEndianInt(o + p + 4));
        if (std::memcmp(o + p, "data", 4) == 0)
            return {o + p + enteteBloc, std::min(taille, wav.getSize() - p - enteteBloc)};
        p += enteteBloc + taille + (taille & 1);
    }
    return {};
}

std::string dossierSousEnsemble()
{
    const auto l = lancerProgramme("python3", {TALVE_SOURCES "/tools/corpus/corpus.py", "--sous-ensemble"});
    EXPECT_EQ(l.code, 0) << l.sortie << l.erreurs;
    auto derniere = l.sortie.substr(l.sortie.find_last_of('\n', l.sortie.size() - 2) + 1);
    while (!derniere.empty() && derniere.back() == '\n')
        derniere.pop_back();
    return l.code == 0 ? derniere : std::string();
}

} // namespace talve::cli
