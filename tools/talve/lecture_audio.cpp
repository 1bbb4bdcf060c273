// Lire une piste entière par libsndfile, un long fichier en parts parallèles.
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

#include "processeur/reference_fichier.h"
#include "talve/echec.h"
#include "talve/fichier_audio.h"

namespace talve::cli {

namespace {

// En deçà, lancer des fils coûte plus que lire.
constexpr sf_count_t partMinParallele = 1 << 20;
// Trames lues à la fois par une part : l'entrelacé tient dans le cache avant d'être réparti.
constexpr sf_count_t trancheLecture = 4096;

std::string chemin(const juce::File& f) { return f.getFullPathName().toStdString(); }

FichierSon ouvrir(const juce::File& fichier, SF_INFO& info)
{
    info = {};
    return FichierSon(sf_open(chemin(fichier).c_str(), SFM_READ, &info));
}

bool flottant(const SF_INFO& info)
{
    const int sous = info.format & SF_FORMAT_SUBMASK;
    return sous == SF_FORMAT_FLOAT || sous == SF_FORMAT_DOUBLE;
}

// Les trames debut..fin de chaque canal, depuis un fichier déjà ouvert ; faux si la lecture s'arrête avant.
bool lirePart(SNDFILE* f, sf_count_t debut, sf_count_t fin, float* const* canaux, int nbCanaux)
{
    if (sf_seek(f, debut, SEEK_SET) != debut)
        return false;
    std::vector<float> entrelace(static_cast<size_t>(nbCanaux == 1 ? 0 : trancheLecture * nbCanaux));
    for (sf_count_t position = debut; position < fin;) {
        const sf_count_t n = std::min(trancheLecture, fin - position);
        // Un seul canal se lit en place ; sinon l'entrelacé est réparti canal par canal.
        float* destination = nbCanaux == 1 ? canaux[0] + position : entrelace.data();
        if (sf_readf_float(f, destination, n) != n)
            return false;
        if (nbCanaux > 1)
            for (int c = 0; c < nbCanaux; ++c) {
                float* canal = canaux[c] + position;
                for (sf_count_t i = 0; i < n; ++i)
                    canal[i] = entrelace[static_cast<size_t>(i * nbCanaux + c)];
            }
        position += n;
    }
    return true;
}

// Un long fichier se lit en autant de parts que de cœurs (d'au moins partMinParallele trames), chacune par
// sa propre ouverture du fichier : sa lecture et sa conversion en flottants ne tiennent plus le rendu qu'une
// fraction du temps.
bool lireTout(SNDFILE* premier, const juce::File& fichier, juce::AudioBuffer<float>& destination)
{
    const auto longueur = static_cast<sf_count_t>(destination.getNumSamples());
    const auto coeurs = static_cast<sf_count_t>(std::thread::hardware_concurrency());
    const int parts = static_cast<int>(std::max<sf_count_t>(1, std::min(coeurs, longueur / partMinParallele)));
    // Chaque part écrit par ses propres pointeurs : le tampon lui-même (son drapeau « vide ») n'est
    // touché que par ce fil, avant les autres.
    float* const* canaux = destination.getArrayOfWritePointers();
    const int nbCanaux = destination.getNumChannels();
    std::atomic<bool> reussi{true};
    const auto lire = [&](int part, SNDFILE* f) {
        if (!lirePart(f, longueur * part / parts, longueur * (part + 1) / parts, canaux, nbCanaux))
            reussi = false;
    };
    std::vector<std::thread> fils;
    for (int part = 1; part < parts; ++part)
        fils.emplace_back([&, part] {
            SF_INFO info;
            const auto f = ouvrir(fichier, info);
            if (f == nullptr)
                reussi = false;
            else
                lire(part, f.get());
        });
    lire(0, premier);
    for (auto& f : fils)
        f.join();
    return reussi;
}

// Le bloc de diffusion d'un BWF et la place des canaux, pour qu'un rendu en WAV les garde.
void lireAttaches(SNDFILE* f, int nbCanaux, PisteAudio& piste)
{
    SF_BROADCAST_INFO diffusion{};
    if (sf_command(f, SFC_GET_BROADCAST_INFO, &diffusion, sizeof diffusion) == SF_TRUE) {
        const auto* octets = reinterpret_cast<const unsigned char*>(&diffusion);
        piste.diffusion.assign(octets, octets + sizeof diffusion);
    }
    std::vector<int> places(static_cast<size_t>(nbCanaux));
    if (sf_command(f, SFC_GET_CHANNEL_MAP_INFO, places.data(), static_cast<int>(places.size() * sizeof(int))) == SF_TRUE)
        piste.placesCanaux = places;
}

} // namespace

void FermerSon::operator()(sf_private_tag* f) const { sf_close(f); }

PisteAudio lirePiste(const juce::File& fichier)
{
    if (fichier.isDirectory())
        throw Echec{Code::entreeIllisible, chemin(fichier) + " est un dossier : analyse et rendu attendent un fichier "
                                                             "(talve lot traite un dossier)."};
    if (!fichier.existsAsFile())
        throw Echec{Code::entreeIntrouvable, "Fichier introuvable : " + chemin(fichier)};
    {
        juce::FileInputStream essai(fichier);
        if (!essai.openedOk())
            throw Echec{Code::entreeIllisible, "Impossible d'ouvrir " + chemin(fichier) + " en lecture : " +
                                                   essai.getStatus().getErrorMessage().toStdString()};
    }
    if (fichier.getSize() == 0)
        throw Echec{Code::entreeIllisible, chemin(fichier) + " est vide (0 octet)."};

    SF_INFO info;
    const auto f = ouvrir(fichier, info);
    if (f == nullptr) {
        // Un contenu d'aucun format se dit en mots ; pour le reste, la bibliothèque sait mieux ce qui cloche.
        const int erreur = sf_error(nullptr);
        throw Echec{Code::entreeIllisible,
                    chemin(fichier) + " n'est pas un fichier audio lisible (WAV, BWF, RF64, AIFF ou FLAC attendu)" +
                        (erreur == SF_ERR_UNRECOGNISED_FORMAT ? std::string(".")
                                                              : std::string(" : ") + sf_error_number(erreur))};
    }
    if (info.channels < 1 || info.frames < 1)
        throw Echec{Code::entreeIllisible, chemin(fichier) + " ne contient aucun échantillon."};
    if (info.frames > std::numeric_limits<int>::max())
        throw Echec{Code::entreeIllisible, chemin(fichier) + " est trop long pour être lu d'un seul bloc."};
    if (info.samplerate < frequenceFichierMin || info.samplerate > frequenceFichierMax)
        throw Echec{Code::frequenceHorsPlage, "Fréquence d'échantillonnage de " + std::to_string(info.samplerate) +
                                                  " Hz : Talve travaille de 8 à 192 kHz."};
    PisteAudio piste;
    piste.frequence = info.samplerate;
    piste.flottant = flottant(info);
    lireAttaches(f.get(), info.channels, piste);
    piste.echantillons.setSize(info.channels, static_cast<int>(info.frames));
    if (!lireTout(f.get(), fichier, piste.echantillons))
        throw Echec{Code::entreeIllisible, "Lecture interrompue dans " + chemin(fichier) + " : " +
                                               sf_strerror(f.get())};
    return piste;
}

} // namespace talve::cli
