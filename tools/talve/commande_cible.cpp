#include "talve/commande_cible.h"

#include <juce_core/juce_core.h>

#include <iostream>

#include "cibles/garder.h"
#include "vues/nombres.h"
#include "familles/reconnaissance_nom.h"
#include "talve/echec.h"
#include "talve/mots.h"
#include "talve/pilote.h"
#include "talve/progression.h"

namespace talve::cli {

namespace {

juce::File fichierDonne(const std::string& chemin)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(chemin.c_str()));
}

juce::var texteJson(const std::string& s) { return juce::var(juce::String::fromUTF8(s.c_str())); }

std::string dossier() { return texteChemin(dossierCibles()); }

// Une cible en une ligne : sa famille, sa date, ses origines et son son.
std::string ligne(const CiblePerso& c)
{
    const std::string origines = c.origines.size() == 1 ? "« " + c.origines.front() + " »"
                                                        : compte(static_cast<long>(c.origines.size()), "fichier", "fichiers");
    return c.nom + " : " + nomFamille(c.famille) + ", apprise le " + c.date + " de " + origines + " (" +
           nombreFrancais(c.secondes, 1) + " s de son)";
}

juce::var jsonCible(const CiblePerso& c, const std::filesystem::path& fichier)
{
    auto* o = new juce::DynamicObject();
    const juce::var tout(o);
    o->setProperty("nom", texteJson(c.nom));
    o->setProperty("famille", texteJson(nomFamille(c.famille)));
    o->setProperty("date", texteJson(c.date));
    o->setProperty("secondes", std::round(c.secondes * 1000.0) / 1000.0);
    juce::Array<juce::var> origines;
    for (const auto& origine : c.origines)
        origines.add(texteJson(origine));
    o->setProperty("origines", origines);
    o->setProperty("fichier", texteJson(texteChemin(fichier)));
    return tout;
}

void imprimerJson(const juce::var& v) { std::cout << juce::JSON::toString(v).toStdString() << '\n'; }

int apprendre(const Options& o)
{
    const auto nom = nomDeCible(o.nomCible);
    if (!nom)
        throw Echec{Code::usage, "Le nom de la cible est vide, ou n'est pas de l'UTF-8."};
    const auto date = dateApprentissage();
    if (!date.erreur.empty())
        throw Echec{Code::usage, date.erreur + "."};
    Progression progression(o.silencieux);
    std::vector<EcouteCible> ecoutes;
    for (size_t i = 0; i < o.fichiers.size(); ++i) {
        progression.montrer("Écoute", static_cast<double>(i) / static_cast<double>(o.fichiers.size()), o.fichiers[i]);
        ecoutes.push_back(ecouterFichierCible(fichierDonne(o.fichiers[i])));
        progression.finir("Écouté : " + ecoutes.back().origine + ", " + nombreFrancais(ecoutes.back().secondes, 1) +
                          " s de son.");
    }
    const auto g = apprendreEtGarder(dossierCibles(), *nom, static_cast<Famille>(o.famille.value_or(familleAuto)),
                                     ecoutes, date.texte);
    if (!g.appris.cible)
        throw Echec{Code::referenceRefusee, "La cible « " + *nom + " » ne s'apprend pas : " + g.appris.erreur + "."};
    if (!g.ecriture.erreur.empty())
        throw Echec{Code::sortieImpossible, g.message() + "."};
    if (o.json)
        imprimerJson(jsonCible(*g.appris.cible, g.ecriture.fichier));
    else if (!o.silencieux)
        std::cout << g.message() << ".\n" << ligne(*g.appris.cible) << '\n';
    return 0;
}

int lister(const Options& o)
{
    const auto b = listerCibles(dossierCibles());
    if (!b.erreur.empty())
        throw Echec{Code::entreeIllisible, "La bibliothèque ne se lit pas (" + dossier() + ") : " + b.erreur + "."};
    if (o.json) {
        auto* racine = new juce::DynamicObject();
        const juce::var tout(racine);
        racine->setProperty("dossier", texteJson(dossier()));
        juce::Array<juce::var> cibles, sautes;
        for (const auto& c : b.cibles)
            cibles.add(jsonCible(c.cible, c.fichier));
        for (const auto& s : b.sautes) {
            auto* f = new juce::DynamicObject();
            f->setProperty("fichier", texteJson(texteChemin(s.fichier.filename())));
            f->setProperty("raison", texteJson(s.raison));
            sautes.add(juce::var(f));
        }
        racine->setProperty("cibles", cibles);
        racine->setProperty("sautes", sautes);
        imprimerJson(tout);
        return 0;
    }
    if (o.silencieux)
        return 0;
    std::cout << "Bibliothèque : " << dossier() << " ("
              << (b.cibles.empty() ? std::string("aucune cible ; talve cible apprendre en crée une")
                                   : compte(static_cast<long>(b.cibles.size()), "cible", "cibles"))
              << ")\n";
    for (const auto& c : b.cibles)
        std::cout << "  " << ligne(c.cible) << '\n';
    for (const auto& s : b.sautes)
        std::cout << "Sauté : " << s.message() << '\n';
    return 0;
}

int supprimer(const Options& o)
{
    const auto s = supprimerCible(dossierCibles(), o.nomCible);
    if (!s.erreur.empty())
        throw Echec{Code::sortieImpossible, "La cible « " + o.nomCible + " » ne se supprime pas : " + s.erreur + "."};
    if (!s.trouvee)
        throw Echec{Code::cibleIntrouvable, "Aucune cible « " + o.nomCible + " » dans la bibliothèque (" + dossier() +
                                                ") ; talve cible liste montre celles qui y sont."};
    if (o.json) {
        auto* racine = new juce::DynamicObject();
        const juce::var tout(racine);
        racine->setProperty("supprimee", texteJson(o.nomCible));
        imprimerJson(tout);
    } else if (!o.silencieux) {
        std::cout << "Cible « " << o.nomCible << " » supprimée.\n";
    }
    return 0;
}

} // namespace

int executerCible(const Options& o)
{
    switch (o.commande) {
    case Commande::cibleApprendre: return apprendre(o);
    case Commande::cibleListe: return lister(o);
    case Commande::cibleSupprimer: return supprimer(o);
    case Commande::analyse:
    case Commande::rendu:
    case Commande::lot:
    case Commande::version:
    case Commande::aide: break;
    }
    return static_cast<int>(Code::usage);
}

Reference referencePersonnelle(const std::string& nom)
{
    const auto b = listerCibles(dossierCibles());
    const CiblePerso* trouvee = nullptr;
    int proches = 0;
    for (const auto& c : b.cibles) {
        if (c.cible.nom == nom)
            return referenceDeCible(c.cible);
        if (normaliseNom(c.cible.nom) == normaliseNom(nom)) {
            trouvee = &c.cible;
            ++proches;
        }
    }
    if (proches == 1)
        return referenceDeCible(*trouvee);
    std::string noms;
    for (const auto& c : b.cibles)
        noms += (noms.empty() ? "" : ", ") + ("« " + c.cible.nom + " »");
    std::string message = "Aucune cible « " + nom + " » dans la bibliothèque (" + dossier() + ")";
    if (!b.erreur.empty())
        message += ", qui ne se lit pas : " + b.erreur;
    else if (proches > 1)
        message += " : plusieurs s'écrivent ainsi aux accents et à la casse près, donne le nom exact";
    message += noms.empty() ? " ; talve cible apprendre en crée une." : " ; il y a : " + noms + ".";
    throw Echec{Code::cibleIntrouvable, message};
}

} // namespace talve::cli
