#include "vues/nombres.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

namespace talve {

std::string nombreFrancais(double x, int decimales)
{
    decimales = std::max(0, decimales);
    // Sous le demi-pas du dernier chiffre, la valeur s'écrit 0 : le signe d'un zéro arrondi tombe.
    if (std::abs(x) < 0.5 * std::pow(10.0, -decimales))
        x = 0.0;
    // Virgule fixe à toute précision, même 0, quelle que soit la locale du programme.
    std::ostringstream flux;
    flux.imbue(std::locale::classic());
    flux.setf(std::ios::fixed);
    flux.precision(decimales);
    flux << x;
    auto s = flux.str();
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

} // namespace talve
