#include "processeur/texte_bandes.h"

#include <array>
#include <cmath>
#include <cstring>

namespace talve::etat {

namespace {
constexpr size_t octetsBandes = sizeof(float) * nbBandes;
// L'alphabet du base 64 de MemoryBlock : chaque caractère porte les 6 bits suivants du bloc, le bit de poids
// faible du premier octet d'abord ; le dernier caractère complète de zéros.
constexpr char alphabet[] = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+";
constexpr int bitsParCaractere = 6;
constexpr size_t bitsBandes = 8 * octetsBandes;
constexpr size_t caracteresBandes = (bitsBandes + bitsParCaractere - 1) / bitsParCaractere;

// La valeur d'un caractère de l'alphabet ; −1 pour tout autre.
int valeurCaractere(juce::juce_wchar c)
{
    for (int v = 0; v < static_cast<int>(sizeof alphabet) - 1; ++v)
        if (c == static_cast<juce::juce_wchar>(alphabet[v]))
            return v;
    return -1;
}
} // namespace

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
    // Le décodeur de JUCE saute les caractères hors de l'alphabet et complète de zéros ce qui manque : un
    // texte coupé se relirait en spectre plat. On exige donc la taille des bandes, puis exactement le nombre
    // de caractères qu'elle demande, tous de l'alphabet.
    const auto entete = juce::String(octetsBandes) + ".";
    if (!texte.startsWith(entete) || static_cast<size_t>(texte.length() - entete.length()) != caracteresBandes)
        return false;
    std::array<unsigned char, octetsBandes> octets{};
    size_t bit = 0;
    for (auto c = texte.getCharPointer() + entete.length(); !c.isEmpty(); ++c) {
        const int v = valeurCaractere(*c);
        if (v < 0)
            return false;
        for (int b = 0; b < bitsParCaractere && bit < bitsBandes; ++b, ++bit)
            if ((v >> b) & 1)
                octets[bit / 8] = static_cast<unsigned char>(octets[bit / 8] | (1u << (bit % 8)));
    }
    Bandes lues;
    for (size_t j = 0; j < lues.size(); ++j) {
        const juce::uint32 bits = juce::ByteOrder::littleEndianInt(octets.data() + j * sizeof bits);
        std::memcpy(&lues[j], &bits, sizeof bits);
        if (!std::isfinite(lues[j]))
            return false;
    }
    for (size_t j = 0; j < lues.size(); ++j)
        destination[j] = juce::jlimit(minimum, maximum, lues[j]);
    return true;
}

} // namespace talve::etat
