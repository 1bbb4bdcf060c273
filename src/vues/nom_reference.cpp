#include "vues/nom_reference.h"

#include <cctype>

namespace talve {

std::string nomReference(const Reference& r, bool majuscule)
{
    std::string nom;
    switch (r.provenance) {
    case Provenance::sideChain: nom = "side-chain"; break;
    case Provenance::cible: nom = "cible « " + r.nom + " »"; break;
    case Provenance::fichier: nom = "référence « " + r.nom + " »"; break;
    }
    // Chaque nom commence par une lettre ASCII minuscule.
    if (majuscule)
        nom[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nom[0])));
    return nom;
}

const char* articleReference(const Reference& r) { return r.provenance == Provenance::sideChain ? "le" : "la"; }

} // namespace talve
