#include "talve/arguments.h"

#include <cmath>
#include <cstdlib>
#include <strings.h>

#include "analyse/cible.h"
#include "familles/familles.h"
#include "moteur/quantite.h"
#include "talve/echec.h"

namespace talve::cli {

const char* const texteAide =
    "Usage :\n"
    "  talve analyse ENTREE.wav [--piste NOM] [--reference REF.wav] [--json] [--quiet]\n"
    "  talve rendu ENTREE.wav SORTIE.wav [--piste NOM] [--amount P] [--cible rose|blanc|brun|libre]\n"
    "              [--pente DB] [--famille NOM|INDICE] [--reference REF.wav] [--bypass] [--etat ETAT.bin]\n"
    "              [--etat-sortie ETAT.bin] [--capture EDITEUR.png] [--json] [--quiet]\n"
    "  talve lot DOSSIER_ENTREE DOSSIER_SORTIE [--jobs N] [--amount P] [--cible rose|blanc|brun|libre]\n"
    "              [--pente DB] [--famille NOM|INDICE] [--reference REF.wav] [--etats] [--captures] [--json]\n"
    "              [--quiet]\n"
    "  talve --version\n"
    "Chaque commande prend aussi --plugin PAQUET (ou la variable TALVE_PLUGIN) : le paquet Talve.vst3 à\n"
    "charger à la place de celui installé à côté de l'outil ou dans les dossiers VST3.\n";

const char* const nomsCibles[nbCibles] = {"rose", "blanc", "brun", "libre"};

namespace {

constexpr int travauxMax = 256;

[[noreturn]] void refuser(const std::string& message) { throw Echec{Code::usage, message + "\n" + texteAide}; }

float nombreDans(const std::string& option, const std::string& texte, float minimum, float maximum)
{
    char* fin = nullptr;
    const float v = std::strtof(texte.c_str(), &fin);
    if (texte.empty() || *fin != '\0' || !std::isfinite(v) || v < minimum || v > maximum)
        refuser(option + " attend un nombre de " + std::to_string(static_cast<int>(minimum)) + " à " +
                std::to_string(static_cast<int>(maximum)) + ", pas « " + texte + " »");
    return v;
}

int entierDans(const std::string& option, const std::string& texte, int minimum, int maximum)
{
    const float v = nombreDans(option, texte, static_cast<float>(minimum), static_cast<float>(maximum));
    if (v != std::floor(v))
        refuser(option + " attend un nombre entier, pas « " + texte + " »");
    return static_cast<int>(v);
}

int lireCible(const std::string& texte)
{
    for (int i = 0; i < nbCibles; ++i)
        if (texte == nomsCibles[i])
            return i;
    refuser("--cible attend rose, blanc, brun ou libre, pas « " + texte + " »");
}

// Un nom de famille (sans tenir compte de la casse) ou son indice 0 … 13.
int lireFamille(const std::string& texte)
{
    for (int i = 0; i < nbFamillesParametre; ++i)
        if (strcasecmp(texte.c_str(), nomFamille(i).c_str()) == 0 || texte == std::to_string(i))
            return i;
    std::string noms;
    for (int i = 0; i < nbFamillesParametre; ++i)
        noms += "\n  " + std::to_string(i) + " " + nomFamille(i);
    refuser("--famille inconnue : « " + texte + " ». Familles :" + noms);
}

} // namespace

Options lireArguments(int argc, const char* const* argv)
{
    Options o;
    if (argc < 2)
        refuser("Il manque la commande.");
    const std::string commande = argv[1];
    if (commande == "aide" || commande == "--help" || commande == "-h")
        return o;
    if (commande == "--version")
        o.commande = Commande::version;
    else if (commande == "analyse")
        o.commande = Commande::analyse;
    else if (commande == "rendu")
        o.commande = Commande::rendu;
    else if (commande == "lot")
        o.commande = Commande::lot;
    else
        refuser("Commande inconnue : « " + commande + " ».");

    std::string positionnels[2];
    int nbPositionnels = 0;
    const bool pourLot = o.commande == Commande::lot;
    const int attendus = o.commande == Commande::version ? 0 : o.commande == Commande::analyse ? 1 : 2;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const auto valeur = [&]() -> std::string {
            if (i + 1 >= argc)
                refuser(a + " attend une valeur.");
            return argv[++i];
        };
        const bool pourRendu = o.commande == Commande::rendu;
        const bool reglages = pourRendu || pourLot;
        if (a == "--plugin")
            o.plugin = valeur();
        else if (o.commande == Commande::version)
            refuser("Option inconnue pour « --version » : « " + a + " ».");
        else if (!pourLot && a == "--piste")
            o.piste = valeur();
        else if (a == "--reference")
            o.reference = valeur();
        else if (a == "--json")
            o.json = true;
        else if (a == "--quiet")
            o.silencieux = true;
        else if (reglages && a == "--amount")
            o.amount = nombreDans(a, valeur(), 0.0f, amountMaxPourcent);
        else if (reglages && a == "--cible")
            o.cible = lireCible(valeur());
        else if (reglages && a == "--pente")
            o.pente = nombreDans(a, valeur(), static_cast<float>(penteLibreMin), static_cast<float>(penteLibreMax));
        else if (reglages && a == "--famille")
            o.famille = lireFamille(valeur());
        else if (pourLot && a == "--jobs")
            o.travaux = entierDans(a, valeur(), 1, travauxMax);
        else if (pourLot && a == "--etats")
            o.etats = true;
        else if (pourLot && a == "--captures")
            o.captures = true;
        else if (pourRendu && a == "--bypass")
            o.bypass = true;
        else if (pourRendu && a == "--etat")
            o.etat = valeur();
        else if (pourRendu && a == "--etat-sortie")
            o.etatSortie = valeur();
        else if (pourRendu && a == "--capture")
            o.capture = valeur();
        else if (a.size() > 1 && a[0] == '-')
            refuser("Option inconnue pour « " + commande + " » : « " + a + " ».");
        else if (nbPositionnels < attendus)
            positionnels[nbPositionnels++] = a;
        else
            refuser("Argument de trop : « " + a + " ».");
    }
    if (nbPositionnels < attendus)
        refuser(pourLot ? "Il faut un dossier d'entrée et un dossier de sortie."
                : attendus == 2 ? "Il faut un fichier d'entrée et un fichier de sortie." : "Il faut un fichier d'entrée.");
    o.entree = positionnels[0];
    o.sortie = positionnels[1];
    // Une pente donnée seule veut dire la pente libre.
    if (o.pente && !o.cible)
        o.cible = ciblePenteLibre;
    return o;
}

} // namespace talve::cli
