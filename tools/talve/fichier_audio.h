#pragma once
// Lire une piste entière, écrire le rendu à mesure qu'il se fait (dans un fichier temporaire renommé à la
// fin), et ne jamais écrire sur l'entrée. Lecture et écriture passent par libsndfile.
#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "talve/avis.h"

struct sf_private_tag;

namespace talve::cli {

// Un fichier ouvert par libsndfile, refermé à la destruction.
struct FermerSon {
    void operator()(sf_private_tag* f) const;
};
using FichierSon = std::unique_ptr<sf_private_tag, FermerSon>;

struct PisteAudio {
    juce::AudioBuffer<float> echantillons;
    double frequence = 0.0;
    bool flottant = false; // sinon PCM
    // Ce que le fichier dit de lui et qu'un rendu en WAV garde : le bloc de diffusion (BWF : origine,
    // heure de référence…) et la place de chaque canal (5.1…) ; vides s'il n'en a pas.
    std::vector<unsigned char> diffusion;
    std::vector<int> placesCanaux;
};

// Lève Echec : introuvable, dossier, vide, illisible, pas de l'audio, fréquence hors de 8 à 192 kHz.
PisteAudio lirePiste(const juce::File& fichier);

// Lève Echec si la sortie désigne l'entrée (chemin, lien ou lien dur), est un dossier, ou ne peut pas être
// écrite (dossier absent ou non inscriptible).
void verifierSortie(const juce::File& entree, const juce::File& sortie);

// Le rendu, bloc par bloc : chaque bloc est converti tant qu'il est encore dans le cache. Au format que dit
// l'extension de la sortie, à la fréquence et au nombre de canaux de la piste ; 32 bits flottants si elle
// l'était (sauf en FLAC, qui n'en a pas), sinon PCM 24 bits. La cible n'apparaît, entière, qu'à finir() ;
// sans finir(), rien n'est écrit.
class EcrivainPiste {
public:
    // Lève Echec (sortieImpossible) ; dit dans avis ce que le format change.
    EcrivainPiste(const juce::File& sortie, const PisteAudio& piste, Avis& avis);
    ~EcrivainPiste();
    // Les échantillons debut..debut+n de chaque canal de la piste.
    void ecrire(const juce::AudioBuffer<float>& piste, int debut, int n);
    void finir();

private:
    [[noreturn]] void echouer() const;

    juce::File cible;
    juce::TemporaryFile temporaire;
    FichierSon fichier;
    bool flottant;
    int canaux;
    std::vector<int> entiers;
    std::vector<float> flottants;
};

// Vide si l'on peut écrire dans le dossier (créé d'abord s'il manque et que creer le demande) ; sinon
// pourquoi, en mots.
std::string raisonDossierNonInscriptible(const juce::File& dossier, bool creer);

void ecrireOctets(const juce::File& sortie, const juce::MemoryBlock& octets);
// Écrit dans un fichier temporaire voisin puis le renomme : la cible est entière ou intacte.
void ecrireAtomiquement(const juce::File& sortie, const std::function<bool(const juce::File&)>& ecrire);

} // namespace talve::cli
