#include "talve/fichier_audio.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "processeur/reference_fichier.h"
#include "talve/echec.h"

namespace talve::cli {

namespace {

constexpr int bitsPcm = 24, bitsFlottants = 32;
// La lecture de JUCE rend un échantillon 24 bits i comme i / 2^23 ; son écriture en flottant multiplie
// par 2^23 − 1 et tronque, ce qui ôte un pas à chaque aller-retour. On écrit donc les entiers soi-même :
// un canal non traité (ou bypassé) ressort identique. L'écrivain attend des entiers calés sur 32 bits.
constexpr double pasPcm = 8388608.0; // 2^23
constexpr int decalagePcm = 32 - bitsPcm;

bool ecrirePcm(juce::AudioFormatWriter& ecrivain, const juce::AudioBuffer<float>& b)
{
    constexpr int tranche = 4096;
    const int canaux = b.getNumChannels();
    juce::HeapBlock<int> entiers(static_cast<size_t>(canaux * tranche));
    std::vector<const int*> pointeurs(static_cast<size_t>(canaux) + 1, nullptr);
    for (int debut = 0; debut < b.getNumSamples(); debut += tranche) {
        const int n = std::min(tranche, b.getNumSamples() - debut);
        for (int c = 0; c < canaux; ++c) {
            int* d = entiers + c * tranche;
            const float* source = b.getReadPointer(c, debut);
            for (int i = 0; i < n; ++i) {
                const double v = std::round(static_cast<double>(source[i]) * pasPcm);
                d[i] = static_cast<int>(juce::jlimit(-pasPcm, pasPcm - 1.0, v)) * (1 << decalagePcm);
            }
            pointeurs[static_cast<size_t>(c)] = d;
        }
        if (!ecrivain.write(pointeurs.data(), n))
            return false;
    }
    return true;
}

std::string chemin(const juce::File& f) { return f.getFullPathName().toStdString(); }

bool memeFichier(const juce::File& a, const juce::File& b)
{
    namespace fs = std::filesystem;
    std::error_code e;
    const fs::path pa(chemin(a)), pb(chemin(b));
    if (fs::exists(pa, e) && fs::exists(pb, e))
        return fs::equivalent(pa, pb, e);
    return fs::weakly_canonical(pa, e) == fs::weakly_canonical(pb, e);
}

} // namespace

PisteAudio lirePiste(const juce::File& fichier)
{
    if (!fichier.existsAsFile())
        throw Echec{Code::entreeIntrouvable, "Fichier introuvable : " + chemin(fichier)};
    juce::FileInputStream essai(fichier);
    if (!essai.openedOk())
        throw Echec{Code::entreeIllisible, "Impossible d'ouvrir " + chemin(fichier) + " en lecture."};

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> lecteur(formats.createReaderFor(fichier));
    if (lecteur == nullptr)
        throw Echec{Code::entreeIllisible, chemin(fichier) + " n'est pas un fichier audio lisible (WAV ou AIFF attendu)."};
    if (lecteur->numChannels < 1 || lecteur->lengthInSamples < 1)
        throw Echec{Code::entreeIllisible, chemin(fichier) + " ne contient aucun échantillon."};
    if (lecteur->lengthInSamples > std::numeric_limits<int>::max())
        throw Echec{Code::entreeIllisible, chemin(fichier) + " est trop long pour être lu d'un seul bloc."};
    if (lecteur->sampleRate < frequenceFichierMin || lecteur->sampleRate > frequenceFichierMax)
        throw Echec{Code::frequenceHorsPlage, "Fréquence d'échantillonnage de " +
                                                  std::to_string(static_cast<int>(lecteur->sampleRate)) +
                                                  " Hz : Talve travaille de 8 à 192 kHz."};
    PisteAudio piste;
    piste.frequence = lecteur->sampleRate;
    piste.flottant = lecteur->usesFloatingPointData;
    const int longueur = static_cast<int>(lecteur->lengthInSamples);
    piste.echantillons.setSize(static_cast<int>(lecteur->numChannels), longueur);
    if (!lecteur->read(&piste.echantillons, 0, longueur, 0, true, true))
        throw Echec{Code::entreeIllisible, "Lecture interrompue dans " + chemin(fichier) + "."};
    return piste;
}

void verifierSortie(const juce::File& entree, const juce::File& sortie)
{
    if (memeFichier(entree, sortie))
        throw Echec{Code::sortieEgaleEntree,
                    "Refusé : la sortie " + chemin(sortie) + " est le fichier d'entrée, qui ne doit pas être écrasé."};
    const auto dossier = sortie.getParentDirectory();
    if (sortie.isDirectory() || !dossier.isDirectory() || !dossier.hasWriteAccess())
        throw Echec{Code::sortieImpossible, "Impossible d'écrire " + chemin(sortie) +
                                                 " : le dossier n'existe pas ou n'est pas inscriptible."};
}

void ecrireAtomiquement(const juce::File& sortie, const std::function<bool(const juce::File&)>& ecrire)
{
    juce::TemporaryFile temporaire(sortie);
    if (!ecrire(temporaire.getFile()) || !temporaire.overwriteTargetFileWithTemporary())
        throw Echec{Code::sortieImpossible, "Impossible d'écrire " + chemin(sortie) + "."};
}

void ecrirePiste(const juce::File& sortie, const PisteAudio& piste)
{
    ecrireAtomiquement(sortie, [&](const juce::File& f) {
        auto flux = std::make_unique<juce::FileOutputStream>(f);
        if (!flux->openedOk())
            return false;
        juce::WavAudioFormat wav;
        const std::unique_ptr<juce::AudioFormatWriter> ecrivain(
            wav.createWriterFor(flux.get(), piste.frequence, static_cast<unsigned>(piste.echantillons.getNumChannels()),
                                piste.flottant ? bitsFlottants : bitsPcm, {}, 0));
        if (ecrivain == nullptr)
            return false;
        flux.release(); // l'écrivain possède désormais le flux
        return piste.flottant ? ecrivain->writeFromAudioSampleBuffer(piste.echantillons, 0, piste.echantillons.getNumSamples())
                              : ecrirePcm(*ecrivain, piste.echantillons);
    });
}

void ecrireOctets(const juce::File& sortie, const juce::MemoryBlock& octets)
{
    ecrireAtomiquement(sortie, [&](const juce::File& f) { return f.replaceWithData(octets.getData(), octets.getSize()); });
}

} // namespace talve::cli
