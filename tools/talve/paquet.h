#pragma once
// Le paquet que l'outil charge : celui qu'on lui désigne (--plugin, sinon la variable TALVE_PLUGIN), sinon
// celui installé à côté de lui (ou celui de son dossier de construction), sinon le premier des dossiers
// VST3 habituels de Linux.
#include <optional>
#include <string>
#include <vector>

namespace talve::cli {

extern const char* const variablePaquet; // TALVE_PLUGIN

struct RecherchePaquet {
    std::string choisi;                // vide si rien de ce qui a été cherché n'existe
    std::vector<std::string> cherches; // dans l'ordre, ce qui a été regardé
};

// Ce que la recherche regarde. programme : le chemin de l'outil ; maison : $HOME (vide s'il n'y en a pas).
struct LieuxPaquet {
    std::optional<std::string> option, variable;
    std::string programme, maison;
    std::vector<std::string> systeme; // les dossiers VST3 du système, dans l'ordre
};

RecherchePaquet chercherPaquet(const LieuxPaquet& lieux);

// La même recherche pour ce processus-ci (son chemin, son environnement).
RecherchePaquet chercherPaquet(const std::optional<std::string>& option);

// Le paquet choisi ; lève Echec (Code::paquetIntrouvable) en disant ce qui a été cherché, ou (Code::usage)
// si on lui désigne un paquet LV2.
std::string paquetAcharger(const std::optional<std::string>& option);

} // namespace talve::cli
