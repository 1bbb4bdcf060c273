#pragma once
// Un programme lancé et attendu (cherché dans le PATH sans chemin), sa sortie et sa sortie d'erreur gardées à part.
#include <string>
#include <vector>

namespace talve::cli {

struct Lancement {
    int code = -1; // le code de sortie ; -1 si le programme n'a pas pu partir ou a été tué
    std::string sortie, erreurs;
};

Lancement lancerProgramme(const std::string& programme, const std::vector<std::string>& arguments);

// Le chemin de ce programme-ci.
std::string cheminDuProgramme();

} // namespace talve::cli
