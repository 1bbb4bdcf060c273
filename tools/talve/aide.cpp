#include "talve/aide.h"

#include "cibles/apprentissage.h"
#include "dessin/cible.h"
#include "familles/familles.h"
#include "talve/formats_audio.h"
#include "talve/options.h"
#include "vues/nombres.h"

namespace talve::cli {

namespace {

constexpr size_t colonneAide = 26, colonneFamilles = 34, largeurAide = 100;
// Devant « ; », pour que la coupure des lignes ne l'isole pas en tête de ligne.
const std::string insecable = "\xc2\xa0";

std::string usage(Commande c)
{
    switch (c) {
    case Commande::analyse: return "talve analyse ENTREE [options]";
    case Commande::rendu: return "talve rendu ENTREE SORTIE [options]";
    case Commande::cibleApprendre: return "talve cible apprendre NOM FICHIER… [options]";
    case Commande::cibleListe: return "talve cible liste [options]";
    case Commande::cibleSupprimer: return "talve cible supprimer NOM [options]";
    case Commande::version: return "talve --version [--plugin PAQUET]";
    case Commande::lot:
    case Commande::aide: break;
    }
    return "talve lot DOSSIER_ENTREE DOSSIER_SORTIE [options]";
}

std::string resume(Commande c)
{
    if (c == Commande::version)
        return "Dit la version de l'outil et le paquet du plug-in qu'il chargerait.";
    if (c == Commande::cibleApprendre)
        return "Écoute chaque FICHIER (WAV ou AIFF) comme le plug-in écoute une référence et en apprend la cible "
               "personnelle NOM, chaque fichier pesant autant, puis l'écrit dans la bibliothèque (" +
               std::string(variableDate) + " en fixe la date).";
    if (c == Commande::cibleListe)
        return "Montre les cibles de la bibliothèque, et les fichiers de son dossier qui ne sont pas des cibles "
               "lisibles, avec leur raison.";
    if (c == Commande::cibleSupprimer)
        return "Supprime de la bibliothèque la cible NOM.";
    if (c == Commande::analyse)
        return "Fait écouter ENTREE au plug-in (rejouée jusqu'à la fin de son écoute) et dit ce qu'il a appris.";
    if (c == Commande::rendu)
        return "Fait écouter ENTREE au plug-in (ou reprend --etat), puis écrit SORTIE corrigée, à la fréquence et aux canaux "
               "de l'entrée ; le format suit l'extension de SORTIE (" + extensionsConnues() + ").";
    return "Rend chaque fichier audio de DOSSIER_ENTREE (" + extensionsConnues() +
           ", sans égard à la casse) par son propre « talve rendu », le nom du fichier servant de nom de piste ; "
           "dans DOSSIER_SORTIE, les rendus (--format) et le résumé lot.json et lot.csv.";
}

// Le nombre de caractères affichés (l'UTF-8 compte un par caractère, pas par octet).
size_t largeur(const std::string& s)
{
    size_t n = 0;
    for (const char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// tete, puis texte coupé aux espaces et aligné sur la colonne ; jamais de « ; » en tête de ligne.
std::string enColonne(std::string tete, std::string texte, size_t colonne = colonneAide)
{
    for (size_t i; (i = texte.find(" ;")) != std::string::npos;)
        texte.replace(i, 1, insecable);
    if (texte.empty())
        return tete + "\n";
    if (colonne > 0)
        tete += std::string(largeur(tete) < colonne ? colonne - largeur(tete) : 1, ' ');
    std::string ligne = tete, tout;
    size_t debut = 0;
    while (debut < texte.size()) {
        auto fin = texte.find(' ', debut);
        if (fin == std::string::npos)
            fin = texte.size();
        const auto mot = texte.substr(debut, fin - debut);
        if (largeur(ligne) > colonne && largeur(ligne) + 1 + largeur(mot) > largeurAide) {
            tout += ligne + "\n";
            ligne = std::string(colonne, ' ');
        } else if (largeur(ligne) > colonne) {
            ligne += ' ';
        }
        ligne += mot;
        debut = fin + 1;
    }
    return tout + ligne + "\n";
}

// Un morceau que la coupure des lignes garde entier : « de -9 à 3 dB/oct ».
std::string colle(std::string morceau)
{
    std::string tout;
    for (const char c : morceau)
        tout += c == ' ' ? insecable : std::string(1, c);
    return tout;
}

std::string ligneOption(const DefinitionOption& d, const std::string& pour)
{
    std::string texte = d.aide;
    const std::string unite = *d.unite != '\0' ? std::string(" ") + d.unite : std::string();
    if (d.plage) {
        texte += " ; " + colle(plageEnMots(*d.plage, d.unite));
        if (d.plage->pas > 0 && d.plage->pas != 1.0)
            texte += ", " + colle("par pas de " + nombreFrancais(d.plage->pas, 1));
    }
    if (!d.defaut.empty())
        texte += " ; défaut : " + colle(d.defaut + (d.plage ? unite : std::string()));
    if (!pour.empty())
        texte += " [" + pour + "]";
    return enColonne(std::string("  ") + d.nom + (d.valeur != nullptr ? std::string(" ") + d.valeur : ""), texte + ".");
}

std::string familles()
{
    std::string texte = "Familles (--famille : l'indice, le nom, ou l'un de ses morceaux ; sans égard aux accents ni à "
                        "la casse) :\n";
    for (int i = 0; i < nbFamillesParametre; ++i) {
        std::string courts;
        for (const auto& court : nomsCourtsFamille(i))
            courts += (courts.empty() ? "" : ", ") + court;
        texte += enColonne("  " + std::to_string(i) + (i < 10 ? "   " : "  ") + nomFamille(i),
                           courts.empty() ? "" : "ou : " + courts, colonneFamilles);
    }
    return texte;
}

std::string cibles()
{
    std::string texte = "Cibles (--cible) :\n";
    for (int i = 0; i < nbCibles; ++i)
        texte += enColonne(std::string("  ") + nomsCibles[i],
                           i == ciblePenteLibre ? nomCible(i) + ", celle de --pente" : texteCible(i, penteRose));
    return texte;
}

const char* const ecriture =
    "Un nombre s'écrit avec une virgule ou un point (75,5 ou 75.5) ; --option=valeur vaut --option valeur ;\n"
    "après --, tout est un fichier ou un dossier.\n";

} // namespace

std::string texteAide(std::optional<Commande> commande)
{
    std::string texte = "Usage :\n";
    for (const auto c : commandes)
        if (!commande || *commande == c)
            texte += "  " + usage(c) + "\n";
    texte += "\n";
    for (const auto c : commandes)
        if (!commande || *commande == c)
            texte += commande ? enColonne("", resume(c), 0) : enColonne("  " + std::string(nomCommande(c)), resume(c));
    texte += "\nOptions";
    if (!commande)
        texte += " (entre crochets, les commandes qui les prennent)";
    texte += " :\n";
    bool avecFamilles = false, avecCibles = false;
    for (const auto& d : definitionsOptions()) {
        if (commande && (d.commandes & bitCommande(*commande)) == 0)
            continue;
        std::string pour;
        for (const auto c : commandes)
            if (!commande && (d.commandes & bitCommande(c)) != 0)
                pour += (pour.empty() ? "" : ", ") + std::string(nomCommande(c));
        texte += ligneOption(d, pour);
        avecFamilles = avecFamilles || std::string(d.nom) == "--famille";
        avecCibles = avecCibles || std::string(d.nom) == "--cible";
    }
    texte += enColonne("  -h, --help", commande ? "cette aide." : "cette aide ; talve COMMANDE --help : celle d'une commande.") +
             "\n";
    if (avecFamilles)
        texte += familles() + "\n";
    if (avecCibles)
        texte += cibles() + "\n";
    return texte + ecriture;
}

std::string rappelUsage(std::optional<Commande> commande)
{
    if (!commande)
        return "Usage : talve analyse|rendu|lot … ou talve cible apprendre|liste|supprimer … ; talve --help pour "
               "l'aide.";
    return "Usage : " + usage(*commande) + " ; talve " + nomCommande(*commande) + " --help pour les options.";
}

} // namespace talve::cli
