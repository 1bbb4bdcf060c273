#include "talve/arguments.h"

#include <algorithm>

#include "dessin/cible.h"
#include "talve/aide.h"
#include "talve/echec.h"
#include "talve/options.h"

namespace talve::cli {

namespace {

const char* const finDesOptions = "--";

[[noreturn]] void refuser(const std::string& message, std::optional<Commande> commande)
{
    throw Echec{Code::usage, message + "\n" + rappelUsage(commande)};
}

std::optional<Commande> commandeNommee(const std::string& nom)
{
    for (const auto c : {Commande::analyse, Commande::rendu, Commande::lot, Commande::version})
        if (nom == nomCommande(c))
            return c;
    return std::nullopt;
}

bool demandeAide(const std::string& a) { return a == "--help" || a == "-h"; }

// Les commandes d'une option, en mots : « rendu et lot ».
std::string commandesDe(const DefinitionOption& d)
{
    std::vector<std::string> noms;
    for (const auto c : {Commande::analyse, Commande::rendu, Commande::lot})
        if ((d.commandes & bitCommande(c)) != 0)
            noms.push_back(nomCommande(c));
    std::string texte;
    for (size_t i = 0; i < noms.size(); ++i)
        texte += (i == 0 ? "" : i + 1 == noms.size() ? " et " : ", ") + noms[i];
    return texte;
}

} // namespace

bool Options::donnee(const std::string& nom) const
{
    return std::find(donnees.begin(), donnees.end(), nom) != donnees.end();
}

Options lireArguments(int argc, const char* const* argv)
{
    Options o;
    if (argc < 2)
        refuser("Il manque la commande.", std::nullopt);
    const std::string premier = argv[1];
    if (premier == "aide" || demandeAide(premier)) {
        if (argc > 2)
            o.aideDe = commandeNommee(argv[2]);
        return o;
    }
    const auto commande = commandeNommee(premier);
    if (!commande)
        refuser("Commande inconnue : « " + premier + " ».", std::nullopt);
    o.commande = *commande;

    std::vector<std::string> positionnels;
    bool options = true;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (options && a == finDesOptions) {
            options = false;
            continue;
        }
        if (options && demandeAide(a)) {
            o.aideDe = o.commande;
            o.commande = Commande::aide;
            return o;
        }
        if (!options || a.size() < 2 || a[0] != '-') {
            positionnels.push_back(a);
            continue;
        }
        // « --option=valeur » vaut « --option valeur ».
        const auto egal = a.find('=');
        const std::string nom = a.substr(0, egal);
        const auto* d = trouverOption(nom);
        if (d == nullptr)
            refuser("Option inconnue : « " + nom + " ».", o.commande);
        if ((d->commandes & bitCommande(o.commande)) == 0)
            refuser(nom + " ne s'applique pas à « " + premier + " » (seulement à " + commandesDe(*d) + ").", o.commande);
        std::string valeur;
        if (d->valeur == nullptr) {
            if (egal != std::string::npos)
                refuser(nom + " ne prend pas de valeur.", o.commande);
        } else if (egal != std::string::npos) {
            valeur = a.substr(egal + 1);
        } else if (i + 1 < argc) {
            valeur = argv[++i];
        } else {
            refuser(nom + " attend une valeur (" + d->valeur + ").", o.commande);
        }
        try {
            d->poser(o, *d, valeur);
        } catch (const Echec& e) {
            refuser(e.message, o.commande);
        }
        o.donnees.push_back(nom);
    }

    const size_t attendus = o.commande == Commande::version ? 0 : o.commande == Commande::analyse ? 1 : 2;
    if (positionnels.size() > attendus)
        refuser("Argument de trop : « " + positionnels[attendus] + " ».", o.commande);
    if (positionnels.size() < attendus)
        refuser(o.commande == Commande::lot      ? "Il faut un dossier d'entrée et un dossier de sortie."
                : attendus == 2 ? "Il faut un fichier d'entrée et un fichier de sortie."
                                : "Il faut un fichier d'entrée.",
                o.commande);
    if (attendus >= 1)
        o.entree = positionnels[0];
    if (attendus == 2)
        o.sortie = positionnels[1];
    // Une pente donnée seule veut dire la pente libre.
    if (o.pente && !o.cible)
        o.cible = ciblePenteLibre;
    return o;
}

std::vector<std::string> optionsSansEffet(const Options& o)
{
    std::vector<std::string> avis;
    if (o.reference) {
        for (const char* nom : {"--cible", "--pente"})
            if (o.donnee(nom))
                avis.push_back(std::string(nom) + " est sans effet : --reference fait viser la référence au lieu "
                                                  "d'une pente (le réglage reste dans l'état).");
    } else if (o.donnee("--pente") && o.cible && *o.cible != ciblePenteLibre) {
        avis.push_back("--pente est sans effet : elle ne sert qu'à --cible libre, et la cible est « " +
                       std::string(nomsCibles[*o.cible]) + " » (le réglage reste dans l'état).");
    }
    if (o.bypass && o.donnee("--amount"))
        avis.push_back("--amount est sans effet sur le son : --bypass rend l'entrée telle quelle (le réglage reste "
                       "dans l'état).");
    return avis;
}

} // namespace talve::cli
