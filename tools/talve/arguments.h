#pragma once
// La ligne de commande : deux commandes, leurs fichiers et les réglages du plug-in.
#include <optional>
#include <string>

namespace talve::cli {

enum class Commande { aide, analyse, rendu };

struct Options {
    Commande commande = Commande::aide;
    std::string entree, sortie;
    std::optional<std::string> piste;
    std::optional<float> amount;       // %
    std::optional<int> cible;          // 0 rose … 3 libre
    std::optional<float> pente;        // dB/oct
    std::optional<int> famille;        // 0 … 13
    bool bypass = false;
    bool json = false;
    bool silencieux = false;
    std::optional<std::string> etat, etatSortie, capture;
};

// Lève Echec (Code::usage) sur une ligne mal formée.
Options lireArguments(int argc, const char* const* argv);

extern const char* const texteAide;

} // namespace talve::cli
