#include "talve/progression.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace talve::cli {

namespace {
constexpr int largeurBarre = 30;
}

std::string nombre(double valeur, int decimales)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.*f", decimales, valeur);
    std::string s = texte;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

void Progression::montrer(const std::string& etape, double fraction, const std::string& texte)
{
    if (muette)
        return;
    const int pleins = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * largeurBarre);
    std::cerr << '\r' << etape << " [" << std::string(static_cast<size_t>(pleins), '#')
              << std::string(static_cast<size_t>(largeurBarre - pleins), '.') << "] " << texte << "\x1b[K"
              << std::flush;
    ligneOuverte = true;
}

void Progression::finir(const std::string& texte)
{
    if (muette)
        return;
    std::cerr << (ligneOuverte ? "\r" : "") << texte << "\x1b[K\n" << std::flush;
    ligneOuverte = false;
}

} // namespace talve::cli
