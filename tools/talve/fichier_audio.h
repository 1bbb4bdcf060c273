#pragma once
// Lire une piste entière, écrire le rendu à mesure qu'il se fait (dans un fichier temporaire renommé à la
// fin), et ne jamais écrire sur l'entrée.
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

// Le WAV de sortie, bloc par bloc pendant le rendu : chaque bloc est converti tant qu'il est encore dans le
// cache. À la fréquence et au nombre de canaux de la piste ; 32 bits flottants si elle l'était, sinon PCM
// 24 bits. La cible n'apparaît, entière, qu'à finir() ; sans finir(), rien n'est écrit.
class EcrivainPiste {
public:
    // Lève Echec (sortieImpossible).
    EcrivainPiste(const juce::File& sortie, const PisteAudio& piste);
    ~EcrivainPiste();
    // Les échantillons debut..debut+n de chaque canal de la piste.
    void ecrire(const juce::AudioBuffer<float>& piste, int debut, int n);
    void finir();

private:
    juce::File cible;
    juce::TemporaryFile temporaire;
    std::unique_ptr<juce::AudioFormatWriter> ecrivain;
    bool flottant;
    juce::HeapBlock<int> entiers;
    std::vector<const int*> pointeurs;
};
void ecrireOctets(const juce::File& sortie, const juce::MemoryBlock& octets);
// Écrit dans un fichier temporaire voisin puis le renomme : la cible est entière ou intacte.
void ecrireAtomiquement(const juce::File& sortie, const std::function<bool(const juce::File&)>& ecrire);

} // namespace talve::cli
