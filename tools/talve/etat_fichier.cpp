#include "talve/etat_fichier.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>
#include <string>
#include <vector>

#include "hote/hote_sans_tete.h"
#include "processeur/etat.h"
#include "processeur/identifiants.h"
#include "talve/echec.h"

namespace talve::cli {

namespace {
// Noms que l'hébergement VST3 de JUCE donne à l'état qu'il enregistre, et la racine de celui de Talve.
const char* const nomEtatHote = "VST3PluginState";
const char* const nomEtatComposant = "IComponent";
const char* const racineTalve = typeEtat;

// Le base 64 de JUCE annonce sa taille avant le point et la réserve avant de décoder : une taille
// démesurée dans un fichier abîmé ferait tomber l'outil. Elle ne peut dépasser ce que portent les caractères.
bool decoderBase64(const juce::String& texte, juce::MemoryBlock& bloc)
{
    // Twelve digits fit easily in 64 bits, so the announced size cannot overflow when it is
    // converted.
    constexpr int chiffresMax = 12;
    const int point = texte.indexOfChar('.');
    const auto annonce = texte.substring(0, point);
    // A missing point gives -1 and a missing size gives 0; both are refused here.
    if (point <= 0 || point > chiffresMax || !annonce.containsOnly("0123456789"))
        return false;
    const auto caracteres = static_cast<juce::int64>(texte.length() - point - 1);
    // Each character carries 6 bits. With 100 characters after the point, 100 * 6 / 8 + 1 = 76 is
    // the largest size accepted.
    if (annonce.getLargeIntValue() > caracteres * 6 / 8 + 1)
        return false;
    return bloc.fromBase64Encoding(texte);
}

// Une enveloppe d'état autour d'un XML dont la racine est celle de Talve.
bool estEtatTalve(const juce::MemoryBlock& octets)
{
    const auto xml = etat::lireEnveloppe(octets.getData(), static_cast<int>(octets.getSize()));
    return xml != nullptr && xml->hasTagName(racineTalve);
}

std::optional<etat::EtatLu> etatLuDans(const juce::MemoryBlock& etatHote)
{
    const auto etatPlugin = etatPluginDans(etatHote);
    return etat::lireEtat(etatPlugin.getData(), static_cast<int>(etatPlugin.getSize()), racineTalve);
}
} // namespace

juce::MemoryBlock lireEtatHote(const juce::File& fichier)
{
    const auto chemin = fichier.getFullPathName().toStdString();
    juce::MemoryBlock octets;
    if (!fichier.existsAsFile() || !fichier.loadFileAsData(octets) || octets.isEmpty())
        throw Echec{Code::etatRefuse, "État refusé : " + chemin + " est introuvable, vide ou illisible."};
    // Les octets que le plug-in écrit lui-même, tels que bien des stations les gardent dans le projet : l'outil
    // les enveloppe comme l'hébergement de JUCE le ferait.
    if (estEtatTalve(octets))
        return hote::HoteSansTete::etatHoteAutour(octets);
    if (!estEtatTalve(etatPluginDans(octets)))
        throw Echec{Code::etatRefuse, "État refusé : " + chemin +
                                           " n'est pas un état de Talve, ni tel qu'un hôte l'enregistre "
                                           "(--etat-sortie), ni tel que le plug-in l'écrit."};
    return octets;
}

juce::MemoryBlock etatPluginDans(const juce::MemoryBlock& etatHote)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary(etatHote.getData(), static_cast<int>(etatHote.getSize()));
    // The null test comes first because getXmlFromBinary returns nothing for bytes it does not
    // recognise. A different root tag is treated like a missing component.
    const auto* composant = xml != nullptr && xml->hasTagName(nomEtatHote) ? xml->getChildByName(nomEtatComposant) : nullptr;
    juce::MemoryBlock etatPlugin;
    // A failed decoding may leave partial bytes, so the block is emptied. Callers receive an empty
    // block whenever no component state could be extracted.
    if (composant != nullptr && !decoderBase64(composant->getAllSubText(), etatPlugin))
        etatPlugin.reset();
    return etatPlugin;
}

Appris apprisDans(const juce::MemoryBlock& etatHote)
{
    // A state that cannot be read gives a default Appris, without any error.
    const auto lu = etatLuDans(etatHote);
    return lu ? lu->appris : Appris{};
}

Reference referenceDans(const juce::MemoryBlock& etatHote)
{
    const auto lu = etatLuDans(etatHote);
    return lu ? lu->reference : Reference{};
}

juce::MemoryBlock avecReference(const juce::MemoryBlock& etatPlugin, const Reference& reference)
{
    const auto lu = etat::lireEtat(etatPlugin.getData(), static_cast<int>(etatPlugin.getSize()), racineTalve);
    // An unreadable state comes back as it was, so the caller gets no sign that the reference was
    // not added.
    if (!lu)
        return etatPlugin;
    // The identifiers come from the state just read, so the tree is rebuilt for the parameters it
    // held. What was learned is passed on as it is, and only the reference is replaced.
    std::vector<std::string> ids;
    for (const auto& [id, valeur] : lu->valeurs)
        ids.push_back(id);
    const auto parametres = etat::arbreParametres(racineTalve, *lu, ids, [](const std::string&) { return 0.0; });
    return etat::ecrireEtat(parametres, lu->appris, reference);
}

} // namespace talve::cli
