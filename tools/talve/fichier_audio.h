#pragma once
// Lire une piste entière, écrire le rendu d'un seul coup (fichier temporaire puis renommage),
// et ne jamais écrire sur l'entrée.
#include <juce_audio_formats/juce_audio_formats.h>

namespace talve::cli {

struct PisteAudio {
    juce::AudioBuffer<float> echantillons;
    double frequence = 0.0;
    bool flottant = false; // sinon PCM
};

// Lève Echec : introuvable, illisible, pas de l'audio, vide, fréquence hors de 8 à 192 kHz.
PisteAudio lirePiste(const juce::File& fichier);

// Lève Echec si la sortie désigne l'entrée (chemin, lien ou lien dur) ou ne peut pas être écrite.
void verifierSortie(const juce::File& entree, const juce::File& sortie);

// WAV à la fréquence de la piste : 32 bits flottants si elle l'était, sinon PCM 24 bits.
void ecrirePiste(const juce::File& sortie, const PisteAudio& piste);
void ecrireOctets(const juce::File& sortie, const juce::MemoryBlock& octets);
// Écrit dans un fichier temporaire voisin puis le renomme : la cible est entière ou intacte.
void ecrireAtomiquement(const juce::File& sortie, const std::function<bool(const juce::File&)>& ecrire);

} // namespace talve::cli
