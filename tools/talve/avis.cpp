#include "talve/avis.h"

#include <iostream>

#include "talve/echec.h"

namespace talve::cli {

void Avis::dire(const std::string& texte)
{
    if (!silencieux)
        std::cerr << prefixeMessage << texte << '\n';
    liste.push_back(texte);
}

} // namespace talve::cli
