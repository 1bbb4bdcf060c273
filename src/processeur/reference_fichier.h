#pragma once
// Un fichier de référence ouvert avec les lecteurs audio de JUCE, lu à la demande par le travailleur (ou
// par l'outil, d'un coup) : le plug-in et l'outil en tirent les mêmes échantillons, donc la même référence.
#include <juce_audio_formats/juce_audio_formats.h>

#include <string>

#include "coeur/ecoute_reference.h"

namespace talve {

// Les fichiers que Talve lit, pistes comme références.
constexpr double frequenceFichierMin = 8000.0, frequenceFichierMax = 192000.0;

// Vide si le fichier est accepté (source prête à lire), sinon ce qui ne va pas, pour l'utilisateur.
std::string ouvrirReference(const juce::File& fichier, SourceReference& source);

} // namespace talve
