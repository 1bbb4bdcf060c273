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

// Le premier mot de la bibliothèque des cibles : la commande est le mot qui le suit.
const char* const motCible = "cible";

std::optional<Commande> commandeNommee(const std::string& nom)
{
    for (const auto c : commandes)
        if (nom == nomCommande(c))
            return c;
    return std::nullopt;
}

bool demandeAide(const std::string& a) { return a == "--help" || a == "-h"; }

// Les commandes d'une option, en mots : « rendu et lot ».
std::string commandesDe(const DefinitionOption& d)
{
    std::vector<std::string> noms;
    for (const auto c : commandes)
        if ((d.commandes & bitCommande(c)) != 0)
            noms.push_back(nomCommande(c));
    std::string texte;
    for (size_t i = 0; i < noms.size(); ++i)
        texte += (i == 0 ? "" : i + 1 == noms.size() ? " et " : ", ") + noms[i];
    return texte;
}

// Les fichiers, dossiers ou noms que la commande attend, à leur place dans les options.
void ranger(Options& o, const std::vector<std::string>& p)
{
    const auto refuserSi = [&](bool faute, const char* message) {
        if (faute)
            refuser(message, o.commande);
    };
    switch (o.commande) {
    case Commande::cibleApprendre:
        refuserSi(p.size() < 2, "Il faut le nom de la cible et au moins un fichier.");
        o.nomCible = p[0];
        o.fichiers.assign(p.begin() + 1, p.end());
        return;
    case Commande::cibleListe:
        if (!p.empty())
            refuser("Argument de trop : « " + p[0] + " ».", o.commande);
        return;
    case Commande::cibleSupprimer:
        refuserSi(p.empty(), "Il faut le nom de la cible.");
        if (p.size() > 1)
            refuser("Argument de trop : « " + p[1] + " ».", o.commande);
        o.nomCible = p[0];
        return;
    case Commande::version:
        if (!p.empty())
            refuser("Argument de trop : « " + p[0] + " ».", o.commande);
        return;
    case Commande::analyse:
    case Commande::rendu:
    case Commande::lot:
    case Commande::aide: break;
    }
    const size_t attendus = o.commande == Commande::analyse ? 1 : 2;
    if (p.size() > attendus)
        refuser("Argument de trop : « " + p[attendus] + " ».", o.commande);
    refuserSi(p.size() < attendus, o.commande == Commande::lot ? "Il faut un dossier d'entrée et un dossier de sortie."
                                   : attendus == 2             ? "Il faut un fichier d'entrée et un fichier de sortie."
                                                               : "Il faut un fichier d'entrée.");
    o.entree = p[0];
    if (attendus == 2)
        o.sortie = p[1];
    if (o.reference && o.ciblePerso)
        refuser("--reference et --cible-perso visent chacune autre chose : une seule des deux.", o.commande);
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
    // « talve cible apprendre … » : la commande tient en deux mots.
    const auto deuxMots = [&](int i) {
        return std::string(argv[i]) == motCible && i + 1 < argc ? std::string(argv[i]) + " " + argv[i + 1] : argv[i];
    };
    if (premier == "aide" || demandeAide(premier)) {
        if (argc > 2)
            o.aideDe = commandeNommee(deuxMots(2));
        return o;
    }
    if (premier == motCible && argc < 3)
        refuser("Il manque ce que « cible » doit faire : apprendre, liste ou supprimer.", std::nullopt);
    // « talve cible --help » : l'aide entière, qui montre les trois.
    if (premier == motCible && demandeAide(argv[2]))
        return o;
    const std::string nom = deuxMots(1);
    const int debut = premier == motCible ? 3 : 2;
    const auto commande = commandeNommee(nom);
    if (!commande)
        refuser("Commande inconnue : « " + nom + " ».", std::nullopt);
    o.commande = *commande;

    std::vector<std::string> positionnels;
    bool options = true;
    for (int i = debut; i < argc; ++i) {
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
        const std::string nomOption = a.substr(0, egal);
        const auto* d = trouverOption(nomOption);
        if (d == nullptr)
            refuser("Option inconnue : « " + nomOption + " ».", o.commande);
        if ((d->commandes & bitCommande(o.commande)) == 0)
            refuser(nomOption + " ne s'applique pas à « " + nomCommande(o.commande) + " » (seulement à " +
                        commandesDe(*d) + ").",
                    o.commande);
        std::string valeur;
        if (d->valeur == nullptr) {
            if (egal != std::string::npos)
                refuser(nomOption + " ne prend pas de valeur.", o.commande);
        } else if (egal != std::string::npos) {
            valeur = a.substr(egal + 1);
        } else if (i + 1 < argc) {
            valeur = argv[++i];
        } else {
            refuser(nomOption + " attend une valeur (" + d->valeur + ").", o.commande);
        }
        try {
            d->poser(o, *d, valeur);
        } catch (const Echec& e) {
            refuser(e.message, o.commande);
        }
        o.donnees.push_back(nomOption);
    }

    ranger(o, positionnels);
    // Une pente donnée seule veut dire la pente libre.
    if (o.pente && !o.cible)
        o.cible = ciblePenteLibre;
    return o;
}

std::vector<std::string> optionsSansEffet(const Options& o)
{
    std::vector<std::string> avis;
    if (o.reference || o.ciblePerso) {
        const std::string visee = o.reference ? "--reference fait viser la référence" : "--cible-perso fait viser la cible";
        for (const char* nom : {"--cible", "--pente"})
            if (o.donnee(nom))
                avis.push_back(std::string(nom) + " est sans effet : " + visee +
                               " au lieu d'une pente (le réglage reste dans l'état).");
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
