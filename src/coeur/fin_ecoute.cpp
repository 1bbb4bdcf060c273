#include "coeur/fin_ecoute.h"

#include <utility>

#include "ecoute/caracteristiques.h"
#include "ecoute/traits_son.h"
#include "familles/reconnaissance_nom.h"

namespace talve {

Appris conclureEcoute(const Analyseur& analyseur, const std::string& nomPiste, int famille, int cible, float pente)
{
    const Mesure mesure = analyseur.mesurer();
    Appris a;
    a.appris = true;
    a.secondes = mesure.secondes;
    a.spectre = analyseur.spectreFiltre(mesure.seuil);

    const BruitDeFond bruit = analyseur.bruitDeFond(mesure.seuil);
    a.bruit = bruit.bruit;
    a.aBruit = bruit.aBruit;

    const Caracteristiques c =
        caracteristiquesDuSon(a.spectre, analyseur.energiesStereo(mesure.seuil), analyseur.histogramme(),
                              mesure.seuil, analyseur.nombreAttaques(), mesure.secondes);
    a.grave = c.grave;
    a.medium = c.medium;
    a.aigu = c.aigu;
    a.centroide = c.centroide;
    a.largeur = c.largeur;
    a.coups = c.coups;
    a.attaques = c.attaques;

    a.nom = nomPiste;
    Reconnaissance r = reconnaitFamille(nomPiste, traitsDuSon(analyseur, mesure.seuil, c, a.spectre));
    a.reconnue = r.reconnue;
    a.confiance = r.confiance;
    a.source = r.parLeNom ? sourceNom : sourceSon;
    a.note = std::move(r.note);

    a.famille = famille;
    a.cible = cible;
    a.pente = pente;
    a.aCourbe = false;
    return a;
}

} // namespace talve
