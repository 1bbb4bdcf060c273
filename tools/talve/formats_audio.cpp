#include "talve/formats_audio.h"

#include <sndfile.h>

#include "talve/echec.h"

namespace talve::cli {

namespace {

struct Extension {
    const char* nom; // sans le point, en minuscules
    int format;
};

// Ceux que l'on s'échange d'une station à l'autre ; un .bwf est un WAV avec son bloc de diffusion.
const Extension extensions[] = {
    {"wav", SF_FORMAT_WAV},   {"wave", SF_FORMAT_WAV},  {"bwf", SF_FORMAT_WAV},   {"rf64", SF_FORMAT_RF64},
    {"aif", SF_FORMAT_AIFF},  {"aiff", SF_FORMAT_AIFF}, {"aifc", SF_FORMAT_AIFF}, {"flac", SF_FORMAT_FLAC},
};

} // namespace

int formatDeLExtension(const juce::File& fichier)
{
    const auto extension = fichier.getFileExtension().fromFirstOccurrenceOf(".", false, false).toLowerCase();
    for (const auto& e : extensions)
        if (extension == e.nom)
            return e.format;
    return 0;
}

std::string extensionsConnues()
{
    std::string liste;
    for (const auto& e : extensions)
        liste += (liste.empty() ? "." : ", .") + std::string(e.nom);
    return liste;
}

void verifierExtensionSortie(const juce::File& sortie)
{
    if (formatDeLExtension(sortie) == 0)
        throw Echec{Code::usage, "Format de sortie inconnu : « " + sortie.getFileName().toStdString() +
                                     " ». Talve écrit les extensions " + extensionsConnues() +
                                     " (sans égard à la casse) ; le format suit l'extension."};
}

} // namespace talve::cli
