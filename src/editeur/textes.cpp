#include "editeur/textes.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

namespace talve {

juce::String utf8(const char* texte) { return juce::String::fromUTF8(texte); }

juce::String texteNombre(double x, int decimales)
{
    decimales = std::max(0, decimales);
    // Sous le demi-pas du dernier chiffre, la valeur s'écrit 0 : le signe d'un zéro arrondi tombe.
    if (std::abs(x) < 0.5 * std::pow(10.0, -decimales))
        x = 0.0;
    // Virgule fixe à toute précision, même 0 : le flux de JUCE n'arrondit pas sans décimale.
    std::ostringstream flux;
    flux.imbue(std::locale::classic());
    flux.setf(std::ios::fixed);
    flux.precision(decimales);
    flux << x;
    return juce::String(flux.str()).replaceCharacter('.', ',');
}

} // namespace talve
