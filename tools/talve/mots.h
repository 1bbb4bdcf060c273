#pragma once
// Les mots des messages de l'outil qui s'accordent avec un nombre.
#include <string>

namespace talve::cli {

// « 0 fichier », « 1 fichier », « 3 fichiers » : au singulier jusqu'à un.
inline std::string compte(long n, const char* singulier, const char* pluriel)
{
    return std::to_string(n) + " " + (n > 1 ? pluriel : singulier);
}

} // namespace talve::cli
