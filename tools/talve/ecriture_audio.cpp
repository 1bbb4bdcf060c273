// Écrire le rendu par libsndfile, au format que dit l'extension de la sortie.
#include <sndfile.h>

#include <cmath>

#include "talve/echec.h"
#include "talve/fichier_audio.h"
#include "talve/formats_audio.h"

namespace talve::cli {

namespace {

// Les échantillons PCM sont arrondis ici, pas par la bibliothèque : un échantillon 24 bits i se lit
// i / 2^23 et s'écrit de nouveau i, et un canal non traité (ou bypassé) ressort identique. libsndfile
// attend des entiers calés sur 32 bits.
constexpr double pasPcm = 8388608.0; // 2^23
constexpr int decalagePcm = 8;       // 32 − 24
constexpr int trancheEcriture = 4096; // trames converties à la fois
// Au-delà, les tailles d'un WAV ne tiennent plus sur 32 bits : RF64 (la marge couvre les en-têtes).
constexpr double octetsWavMax = 4294967295.0 - (1 << 20);
constexpr int octetsPcm = 3, octetsFlottant = 4;

std::string chemin(const juce::File& f) { return f.getFullPathName().toStdString(); }

bool enWav(int majeur) { return majeur == SF_FORMAT_WAV || majeur == SF_FORMAT_WAVEX || majeur == SF_FORMAT_RF64; }

// Le format du rendu : celui de l'extension, en flottants si la piste l'était et que le format en a.
int formatEcrit(const juce::File& sortie, const PisteAudio& piste, Avis& avis)
{
    int majeur = formatDeLExtension(sortie);
    bool flottant = piste.flottant;
    if (majeur == SF_FORMAT_FLAC && flottant) {
        flottant = false;
        avis.dire("FLAC n'a pas de flottants : " + sortie.getFileName().toStdString() +
                  " est écrit en PCM 24 bits (ce qui dépasse 0 dBFS y est écrêté).");
    }
    const double octets = static_cast<double>(piste.echantillons.getNumSamples()) * piste.echantillons.getNumChannels() *
                          (flottant ? octetsFlottant : octetsPcm);
    if (majeur == SF_FORMAT_WAV && octets > octetsWavMax)
        majeur = SF_FORMAT_RF64;
    else if (majeur == SF_FORMAT_WAV && !piste.placesCanaux.empty())
        majeur = SF_FORMAT_WAVEX; // la place de chaque canal ne s'écrit que là
    return majeur | (flottant ? SF_FORMAT_FLOAT : SF_FORMAT_PCM_24);
}

} // namespace

EcrivainPiste::EcrivainPiste(const juce::File& sortie, const PisteAudio& piste, Avis& avis)
    : cible(sortie), temporaire(sortie), canaux(piste.echantillons.getNumChannels())
{
    SF_INFO info{};
    info.samplerate = static_cast<int>(std::lround(piste.frequence));
    info.channels = canaux;
    info.format = formatEcrit(sortie, piste, avis);
    flottant = (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_FLOAT;
    if (!sf_format_check(&info))
        throw Echec{Code::sortieImpossible, "Impossible d'écrire " + chemin(cible) + " : son format ne prend pas " +
                                                std::to_string(canaux) + " canaux à " +
                                                std::to_string(info.samplerate) + " Hz."};
    fichier.reset(sf_open(chemin(temporaire.getFile()).c_str(), SFM_WRITE, &info));
    if (fichier == nullptr)
        echouer();
    // Rien de plus que ce que l'entrée avait : ni bloc de crêtes, ni autre ajout de la bibliothèque.
    sf_command(fichier.get(), SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    const int majeur = info.format & SF_FORMAT_TYPEMASK;
    if (enWav(majeur) && !piste.diffusion.empty())
        sf_command(fichier.get(), SFC_SET_BROADCAST_INFO, const_cast<unsigned char*>(piste.diffusion.data()),
                   static_cast<int>(piste.diffusion.size()));
    if ((majeur == SF_FORMAT_WAVEX || majeur == SF_FORMAT_RF64) && !piste.placesCanaux.empty())
        sf_command(fichier.get(), SFC_SET_CHANNEL_MAP_INFO, const_cast<int*>(piste.placesCanaux.data()),
                   static_cast<int>(piste.placesCanaux.size() * sizeof(int)));
    const auto taille = static_cast<size_t>(canaux * trancheEcriture);
    if (flottant)
        flottants.resize(taille);
    else
        entiers.resize(taille);
}

EcrivainPiste::~EcrivainPiste() = default;

void EcrivainPiste::echouer() const
{
    throw Echec{Code::sortieImpossible, "Impossible d'écrire " + chemin(cible) + " : " + sf_strerror(fichier.get())};
}

void EcrivainPiste::ecrire(const juce::AudioBuffer<float>& piste, int debut, int n)
{
    for (int fait = 0; fait < n; fait += trancheEcriture) {
        const int m = std::min(trancheEcriture, n - fait);
        for (int c = 0; c < canaux; ++c) {
            const float* source = piste.getReadPointer(c, debut + fait);
            if (flottant) {
                for (int i = 0; i < m; ++i)
                    flottants[static_cast<size_t>(i * canaux + c)] = source[i];
                continue;
            }
            for (int i = 0; i < m; ++i) {
                // Arrondi au plus près, les moitiés loin de zéro, sans appel à la bibliothèque : borné
                // d'abord, le produit reste exact à ±0,5 près et la troncature finit l'arrondi.
                const double v = juce::jlimit(-pasPcm, pasPcm - 1.0, static_cast<double>(source[i]) * pasPcm);
                entiers[static_cast<size_t>(i * canaux + c)] =
                    static_cast<int>(v + std::copysign(0.5, v)) * (1 << decalagePcm);
            }
        }
        const sf_count_t ecrites = flottant ? sf_writef_float(fichier.get(), flottants.data(), m)
                                            : sf_writef_int(fichier.get(), entiers.data(), m);
        if (ecrites != m)
            echouer();
    }
}

void EcrivainPiste::finir()
{
    // La fermeture écrit les tailles dans l'en-tête et vide le tampon : une erreur y est une vraie.
    if (sf_close(fichier.release()) != 0 || !temporaire.overwriteTargetFileWithTemporary())
        throw Echec{Code::sortieImpossible, "Impossible d'écrire " + chemin(cible) + " : la fin du fichier n'a pas pu "
                                                                                     "être écrite (disque plein ?)."};
}

} // namespace talve::cli
