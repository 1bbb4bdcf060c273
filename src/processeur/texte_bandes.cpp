#include "processeur/texte_bandes.h"

#include <cmath>
#include <cstring>

namespace talve::etat {

namespace {
constexpr size_t octetsBandes = sizeof(float) * nbBandes;
}

juce::String encoderBandes(const Bandes& bandes)
{
    juce::MemoryBlock bloc(octetsBandes);
    auto* octets = static_cast<char*>(bloc.getData());
    for (size_t j = 0; j < bandes.size(); ++j) {
        juce::uint32 bits;
        std::memcpy(&bits, &bandes[j], sizeof bits);
        bits = juce::ByteOrder::swapIfBigEndian(bits); // petit-boutiste sur toute machine
        std::memcpy(octets + j * sizeof bits, &bits, sizeof bits);
    }
    return bloc.toBase64Encoding();
}

bool decoderBandes(const juce::String& texte, float minimum, float maximum, Bandes& destination)
{
    // Le texte annonce sa taille avant le point, et JUCE réserve cette taille avant de décoder :
    // une taille démesurée dans un projet hostile ferait tomber l'hôte. Seule celle des bandes passe.
    if (texte.upToFirstOccurrenceOf(".", false, false) != juce::String(octetsBandes))
        return false;
    juce::MemoryBlock bloc;
    if (!bloc.fromBase64Encoding(texte) || bloc.getSize() != octetsBandes)
        return false;
    Bandes lues;
    const auto* octets = static_cast<const char*>(bloc.getData());
    for (size_t j = 0; j < lues.size(); ++j) {
        const juce::uint32 bits = juce::ByteOrder::littleEndianInt(octets + j * sizeof bits);
        std::memcpy(&lues[j], &bits, sizeof bits);
        if (!std::isfinite(lues[j]))
            return false;
    }
    for (size_t j = 0; j < lues.size(); ++j)
        destination[j] = juce::jlimit(minimum, maximum, lues[j]);
    return true;
}

} // namespace talve::etat
