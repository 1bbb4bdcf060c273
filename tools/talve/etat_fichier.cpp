#include "talve/etat_fichier.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include "processeur/etat.h"
#include "talve/echec.h"

namespace talve::cli {

namespace {
// Noms que l'hébergement VST3 de JUCE donne à l'état qu'il enregistre, et la racine de celui de Talve.
const char* const nomEtatHote = "VST3PluginState";
const char* const nomEtatComposant = "IComponent";
const char* const racineTalve = "TALVE";
} // namespace

juce::MemoryBlock lireEtatHote(const juce::File& fichier)
{
    const auto chemin = fichier.getFullPathName().toStdString();
    juce::MemoryBlock octets;
    if (!fichier.existsAsFile() || !fichier.loadFileAsData(octets) || octets.isEmpty())
        throw Echec{Code::etatRefuse, "État refusé : " + chemin + " est introuvable, vide ou illisible."};
    const auto etatPlugin = etatPluginDans(octets);
    const auto talve = etat::lireEnveloppe(etatPlugin.getData(), static_cast<int>(etatPlugin.getSize()));
    if (talve == nullptr || !talve->hasTagName(racineTalve))
        throw Echec{Code::etatRefuse, "État refusé : " + chemin +
                                           " n'est pas un état de Talve tel qu'un hôte l'enregistre (--etat-sortie)."};
    return octets;
}

juce::MemoryBlock etatPluginDans(const juce::MemoryBlock& etatHote)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary(etatHote.getData(), static_cast<int>(etatHote.getSize()));
    const auto* composant = xml != nullptr && xml->hasTagName(nomEtatHote) ? xml->getChildByName(nomEtatComposant) : nullptr;
    juce::MemoryBlock etatPlugin;
    if (composant != nullptr)
        etatPlugin.fromBase64Encoding(composant->getAllSubText());
    return etatPlugin;
}

Appris apprisDans(const juce::MemoryBlock& etatHote)
{
    const auto etatPlugin = etatPluginDans(etatHote);
    const auto lu = etat::lireEtat(etatPlugin.getData(), static_cast<int>(etatPlugin.getSize()), racineTalve);
    return lu ? lu->appris : Appris{};
}

} // namespace talve::cli
