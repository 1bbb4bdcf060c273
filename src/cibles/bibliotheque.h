#pragma once
// La bibliothèque des cibles personnelles : un fichier texte par cible, dans le dossier de configuration de
// l'utilisateur. Lister, lire, écrire (dans un fichier temporaire du même dossier, puis renommé : une cible
// est entière ou n'est pas), supprimer. Un fichier abîmé, vide, énorme ou étranger est sauté et rapporté ;
// rien ne lève, rien n'attend un fichier spécial (tube, périphérique).
//
// Sur le fil des messages ou dans l'outil, jamais sur le fil audio : tout ici touche au disque.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cibles/cible_perso.h"

namespace talve {

// Ce qu'un fichier de cible pèse au plus, et combien de fichiers un dossier en montre au plus.
constexpr std::uintmax_t octetsCibleMax = 64 * 1024;
constexpr std::size_t fichiersCiblesMax = 1000;
constexpr const char* extensionCible = ".cible";

// Une variable d'environnement, rien si elle n'est pas définie.
using LireVariable = std::function<std::optional<std::string>(const char* nom)>;
// Celle du processus (sous Windows, l'environnement large : un chemin hors de la page de code se lit aussi).
std::optional<std::string> variableDuProcessus(const char* nom);

// Le dossier des cibles : sous Windows %APPDATA%\Talve\cibles ; ailleurs $XDG_CONFIG_HOME/Talve/cibles si
// ce chemin est absolu (un chemin relatif est ignoré), sinon $HOME/.config/Talve/cibles. Vide si
// l'environnement n'en donne aucun.
std::filesystem::path dossierCibles(bool windows, const LireVariable& variable);
// Celui de ce système-ci, par l'environnement du processus.
std::filesystem::path dossierCibles();

// Le nom de fichier d'une cible (sans dossier), tiré de son nom : lettres et chiffres ASCII en minuscules, les
// autres caractères ASCII en tirets, le reste de l'UTF-8 gardé, « .cible » au bout ; ni point, ni séparateur,
// ni nom réservé de Windows.
std::string nomDeFichier(const std::string& nomCible);

// Un chemin à partir de texte UTF-8, et l'inverse, sur tous les systèmes.
std::filesystem::path cheminUtf8(const std::string& texte);
std::string texteChemin(const std::filesystem::path& chemin);

struct CibleTrouvee {
    CiblePerso cible;
    std::filesystem::path fichier;
};

// Un fichier sauté, et pourquoi.
struct FichierSaute {
    std::filesystem::path fichier;
    std::string raison;
    std::string message() const; // « nom du fichier : raison », pour l'utilisateur
};

struct Bibliotheque {
    std::vector<CibleTrouvee> cibles; // par nom
    std::vector<FichierSaute> sautes; // par nom de fichier
    std::string erreur;               // le dossier lui-même est illisible (un dossier absent est vide, sans erreur)
};

Bibliotheque listerCibles(const std::filesystem::path& dossier);

// Un seul fichier, avec les mêmes gardes que la liste.
LectureCible lireCible(const std::filesystem::path& fichier);

struct Ecriture {
    std::filesystem::path fichier; // écrit, si l'erreur est vide
    std::string erreur;
};

// Écrit la cible dans le dossier (créé s'il manque). Une cible du même nom est remplacée dans son fichier ;
// sinon un fichier neuf, suffixé -2, -3… si le nom de fichier est déjà pris (jamais un fichier abîmé ou
// étranger n'est écrasé).
Ecriture ecrireCible(const std::filesystem::path& dossier, const CiblePerso& cible);

struct Suppression {
    bool trouvee = false;
    std::string erreur;
};

// Supprime le fichier de la cible de ce nom.
Suppression supprimerCible(const std::filesystem::path& dossier, const std::string& nom);

} // namespace talve
