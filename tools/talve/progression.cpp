/*
 * Draws a progress bar on standard error, rewriting one line with a carriage return, and closes it
 * with a final text; ligneOuverte records that a bar is still on the line.
 */
#include "talve/progression.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

namespace talve::cli {

namespace {
constexpr int largeurBarre = 30;
}

Progression::Progression(bool silencieuse) : muette(silencieuse), terminal(isatty(STDERR_FILENO) != 0) {}

void Progression::montrer(const std::string& etape, double fraction, const std::string& texte)
{
    if (muette || !terminal)
        return;
    // Truncated, so 0.99 fills 29 of 30 cells and only 1.0 fills them all; the clamp keeps both
    // string lengths non-negative.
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
    if (terminal)
        std::cerr << (ligneOuverte ? "\r" : "") << texte << "\x1b[K\n" << std::flush;
    else if (!texte.empty())
        std::cerr << texte << '\n' << std::flush;
    ligneOuverte = false;
}

} // namespace talve::cli
