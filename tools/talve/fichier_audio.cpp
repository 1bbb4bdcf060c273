#include "talve/fichier_audio.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>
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
constexpr int trancheEcriture = 4096; // échantillons par canal convertis à la fois
// En deçà, lancer des fils coûte plus que lire.
constexpr juce::int64 partMinParallele = 1 << 20;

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

// Un long fichier se lit en autant de parts que de cœurs (d'au moins partMinParallele échantillons),
// chacune par son propre lecteur projeté en mémoire : sa lecture et sa conversion en flottants ne
// tiennent plus le rendu qu'une fraction du temps.
// Faux si le format ne se projette pas (le lecteur ordinaire prend alors le relais) ou si une part échoue.
bool lireEnParallele(juce::AudioFormatManager& formats, const juce::AudioFormatReader& lecteur,
                     const juce::File& fichier, juce::AudioBuffer<float>& destination)
{
    juce::AudioFormat* format = nullptr;
    for (int i = 0; i < formats.getNumKnownFormats(); ++i)
        if (formats.getKnownFormat(i)->getFormatName() == lecteur.getFormatName())
            format = formats.getKnownFormat(i);
    const auto longueur = static_cast<juce::int64>(destination.getNumSamples());
    const auto coeurs = static_cast<juce::int64>(std::thread::hardware_concurrency());
    const int parts = static_cast<int>(std::min(coeurs, longueur / partMinParallele));
    if (format == nullptr || parts < 2)
        return false;
    std::atomic<bool> reussi{true};
    // Chaque part écrit par ses propres pointeurs : le tampon lui-même (son drapeau « vide ») n'est
    // touché que par ce fil, avant les autres.
    float* const* canaux = destination.getArrayOfWritePointers();
    const int nbCanaux = destination.getNumChannels();
    const auto lirePart = [&](int part) {
        const auto debut = longueur * part / parts, fin = longueur * (part + 1) / parts;
        std::vector<float*> morceau(static_cast<size_t>(nbCanaux));
        for (int c = 0; c < nbCanaux; ++c)
            morceau[static_cast<size_t>(c)] = canaux[c] + debut;
        const std::unique_ptr<juce::MemoryMappedAudioFormatReader> projete(format->createMemoryMappedReader(fichier));
        if (projete == nullptr || !projete->mapSectionOfFile({debut, fin})
            || !projete->read(morceau.data(), nbCanaux, debut, static_cast<int>(fin - debut)))
            reussi = false;
    };
    std::vector<std::thread> fils;
    for (int part = 1; part < parts; ++part)
        fils.emplace_back(lirePart, part);
    lirePart(0);
    for (auto& f : fils)
        f.join();
    return reussi;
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
    if (!lireEnParallele(formats, *lecteur, fichier, piste.echantillons)
        && !lecteur->read(&piste.echantillons, 0, longueur, 0, true, true))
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

EcrivainPiste::EcrivainPiste(const juce::File& sortie, const PisteAudio& piste)
    : cible(sortie), temporaire(sortie), flottant(piste.flottant),
      entiers(static_cast<size_t>(piste.echantillons.getNumChannels() * trancheEcriture)),
      pointeurs(static_cast<size_t>(piste.echantillons.getNumChannels()) + 1, nullptr)
{
    auto flux = std::make_unique<juce::FileOutputStream>(temporaire.getFile());
    if (flux->openedOk()) {
        juce::WavAudioFormat wav;
        ecrivain.reset(wav.createWriterFor(flux.get(), piste.frequence,
                                           static_cast<unsigned>(piste.echantillons.getNumChannels()),
                                           flottant ? bitsFlottants : bitsPcm, {}, 0));
    }
    if (ecrivain == nullptr)
        throw Echec{Code::sortieImpossible, "Impossible d'écrire " + chemin(cible) + "."};
    flux.release(); // l'écrivain possède désormais le flux
}

EcrivainPiste::~EcrivainPiste() = default;

void EcrivainPiste::ecrire(const juce::AudioBuffer<float>& piste, int debut, int n)
{
    bool ecrit = true;
    if (flottant) {
        ecrit = ecrivain->writeFromAudioSampleBuffer(piste, debut, n);
    } else {
        for (int fait = 0; fait < n && ecrit; fait += trancheEcriture) {
            const int m = std::min(trancheEcriture, n - fait);
            for (int c = 0; c < piste.getNumChannels(); ++c) {
                int* d = entiers + c * trancheEcriture;
                const float* source = piste.getReadPointer(c, debut + fait);
                for (int i = 0; i < m; ++i) {
                    // Arrondi au plus près, les moitiés loin de zéro, sans appel à la bibliothèque : borné
                    // d'abord, le produit reste exact à ±0,5 près et la troncature finit l'arrondi.
                    const double v = juce::jlimit(-pasPcm, pasPcm - 1.0, static_cast<double>(source[i]) * pasPcm);
                    d[i] = static_cast<int>(v + std::copysign(0.5, v)) * (1 << decalagePcm);
                }
                pointeurs[static_cast<size_t>(c)] = d;
            }
            ecrit = ecrivain->write(pointeurs.data(), m);
        }
    }
    if (!ecrit)
        throw Echec{Code::sortieImpossible, "Impossible d'écrire " + chemin(cible) + "."};
}

void EcrivainPiste::finir()
{
    ecrivain.reset(); // referme l'en-tête et le flux
    if (!temporaire.overwriteTargetFileWithTemporary())
        throw Echec{Code::sortieImpossible, "Impossible d'écrire " + chemin(cible) + "."};
}

void ecrireOctets(const juce::File& sortie, const juce::MemoryBlock& octets)
{
    ecrireAtomiquement(sortie, [&](const juce::File& f) { return f.replaceWithData(octets.getData(), octets.getSize()); });
}

} // namespace talve::cli
