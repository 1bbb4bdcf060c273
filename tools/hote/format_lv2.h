#pragma once
// Ce que l'hôte sans tête fait de plus pour un paquet LV2, que JUCE héberge par lilv : le trouver par son
// URI, s'assurer que c'est bien lui qui sera chargé, et passer l'état du plug-in par celui de l'hôte.
#include <juce_audio_processors/juce_audio_processors.h>

namespace talve::hote::lv2 {

// Un dossier « .lv2 » (l'hébergement VST3 prend tout le reste).
bool estPaquet(const juce::String& chemin);

// Prépare format pour charger le plug-in du paquet et rend son URI ; vide, avec erreur, si le
// manifeste n'en nomme pas ou si un autre paquet du même URI passerait avant lui : lilv garde le
// premier qu'il trouve, dans les dossiers LV2 de l'utilisateur et du système.
juce::String preparer(juce::LV2PluginFormat& format, const juce::File& paquet, juce::String& erreur);

// L'état propre du plug-in dans l'état que l'hôte LV2 enregistre (la propriété d'état de l'enveloppe
// de JUCE, en base 64), et l'inverse : un état d'hôte qui porte etatPlugin à la place de l'autre.
juce::MemoryBlock etatPlugin(const juce::MemoryBlock& etatHote);
juce::MemoryBlock remplacerEtatPlugin(const juce::MemoryBlock& etatHote, const juce::MemoryBlock& etatPlugin);

// Le nom d'un choix tel que l'hébergement LV2 de JUCE 7.0.5 le rend : il lit les noms des points d'une
// liste octet par octet (en Latin-1), « pincées » y devient « pincÃ©es ». Relu en UTF-8.
juce::String texteDePoint(const juce::String& lu);

} // namespace talve::hote::lv2
