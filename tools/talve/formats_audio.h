#pragma once
// Les formats de fichiers que l'outil lit et écrit (par libsndfile), reconnus à l'extension, sans égard à
// la casse : WAV (BWF, et RF64 au-delà de 4 Gio), AIFF, FLAC.
#include <juce_core/juce_core.h>

#include <string>

namespace talve::cli {

// Le format majeur de libsndfile (SF_FORMAT_WAV…) que désigne l'extension du fichier ; 0 si aucun.
int formatDeLExtension(const juce::File& fichier);

// Les extensions connues, avec leur point, séparées par des virgules : « .wav, .wave, … ».
std::string extensionsConnues();

// Lève Echec (usage) si l'extension de la sortie ne désigne aucun format que l'outil écrit.
void verifierExtensionSortie(const juce::File& sortie);

} // namespace talve::cli
