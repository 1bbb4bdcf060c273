#pragma once
// La ligne de commande : trois commandes qui font jouer un fichier au plug-in, trois qui tiennent la
// bibliothèque des cibles personnelles, leurs fichiers ou dossiers et les réglages du plug-in.
#include <optional>
#include <string>
#include <vector>

namespace talve::cli {

enum class Commande { aide, version, analyse, rendu, lot, cibleApprendre, cibleListe, cibleSupprimer };

struct Options {
    Commande commande = Commande::aide;
    std::optional<Commande> aideDe; // « talve COMMANDE --help »
    std::string entree, sortie;     // fichiers, ou dossiers pour lot
    std::optional<std::string> piste;
    std::optional<float> amount;       // %
    std::optional<int> cible;          // 0 rose … 3 libre
    std::optional<float> pente;        // dB/oct
    std::optional<int> famille;        // 0 … 13
    bool bypass = false;
    bool json = false;
    bool silencieux = false;
    std::optional<std::string> etat, etatSortie, capture;
    std::optional<std::string> reference;  // un fichier dont le spectre devient la cible
    std::optional<std::string> ciblePerso; // une cible de la bibliothèque, visée de même
    // cible apprendre et supprimer : le nom de la cible ; apprendre : les fichiers qu'elle écoute.
    std::string nomCible;
    std::vector<std::string> fichiers;
    std::optional<std::string> plugin;     // le paquet à charger, à la place de celui que l'outil trouve
    // lot : fichiers traités en même temps, ce que chaque rendu écrit en plus de l'audio, et l'extension
    // (donc le format) des rendus.
    int travaux = 0; // 0 : autant que de cœurs
    bool etats = false, captures = false;
    std::string formatLot = "wav";
    // Les options données, dans l'ordre, telles que l'utilisateur les a nommées.
    std::vector<std::string> donnees;

    bool donnee(const std::string& nom) const;
};

// Lève Echec (Code::usage) sur une ligne mal formée.
Options lireArguments(int argc, const char* const* argv);

// Les options sans effet dans cette combinaison, chacune dite en une phrase (le réglage reste posé).
std::vector<std::string> optionsSansEffet(const Options& o);

} // namespace talve::cli
