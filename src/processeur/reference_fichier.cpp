#include "processeur/reference_fichier.h"

#include <algorithm>
#include <memory>

namespace talve {

std::string ouvrirReference(const juce::File& fichier, SourceReference& source)
{
    const auto nomFichier = fichier.getFileName().toStdString();
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::shared_ptr<juce::AudioFormatReader> lecteur(formats.createReaderFor(fichier));
    if (lecteur == nullptr)
        return nomFichier + " n'est pas un fichier audio lisible (WAV ou AIFF attendu)";
    if (lecteur->numChannels < 1 || lecteur->lengthInSamples < 1)
        return nomFichier + " ne contient aucun échantillon";
    if (lecteur->sampleRate < frequenceFichierMin || lecteur->sampleRate > frequenceFichierMax)
        return nomFichier + " est à " + std::to_string(static_cast<int>(lecteur->sampleRate)) +
               " Hz : Talve lit de 8 à 192 kHz";
    source.nom = fichier.getFileNameWithoutExtension().toStdString();
    source.origine = nomFichier;
    source.frequence = lecteur->sampleRate;
    source.longueur = lecteur->lengthInSamples;
    // Au-delà de deux canaux, les deux premiers, comme pour une piste ; un fichier mono sur les deux.
    const int canaux = std::min(2, static_cast<int>(lecteur->numChannels));
    source.lire = [lecteur, canaux](std::int64_t debut, int nombre, float* gauche, float* droite) {
        float* destinations[] = {gauche, droite};
        // Une lecture manquée (disque, fichier tronqué) se lit comme du silence, que l'écoute ne compte pas.
        if (!lecteur->read(destinations, canaux, debut, nombre)) {
            std::fill(gauche, gauche + nombre, 0.0f);
            std::fill(droite, droite + nombre, 0.0f);
        } else if (canaux < 2) {
            std::copy(gauche, gauche + nombre, droite);
        }
    };
    return {};
}

} // namespace talve
