#include "cibles/utf8.h"

namespace talve::utf8 {

namespace {
constexpr unsigned char suiteMasque = 0xC0, suiteMotif = 0x80;
constexpr char32_t plusPetit[] = {0, 0, 0x80, 0x800, 0x10000}; // par longueur : en deçà, forme trop longue
constexpr char32_t substitutionDebut = 0xD800, substitutionFin = 0xDFFF, dernier = 0x10FFFF;
} // namespace

std::size_t longueurCaractere(std::string_view texte, std::size_t debut)
{
    const auto premier = static_cast<unsigned char>(texte[debut]);
    std::size_t n;
    char32_t c;
    if (premier < 0x80)
        return 1;
    if ((premier & 0xE0) == 0xC0) {
        n = 2;
        c = premier & 0x1F;
    } else if ((premier & 0xF0) == 0xE0) {
        n = 3;
        c = premier & 0x0F;
    } else if ((premier & 0xF8) == 0xF0) {
        n = 4;
        c = premier & 0x07;
    } else {
        return 0;
    }
    if (debut + n > texte.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto octet = static_cast<unsigned char>(texte[debut + k]);
        if ((octet & suiteMasque) != suiteMotif)
            return 0;
        c = (c << 6) | (octet & 0x3F);
    }
    if (c < plusPetit[n] || c > dernier || (c >= substitutionDebut && c <= substitutionFin))
        return 0;
    return n;
}

bool valide(std::string_view texte)
{
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t n = longueurCaractere(texte, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

} // namespace talve::utf8
