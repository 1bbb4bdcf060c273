#include "coeur/calcul_courbe.h"

#include "dessin/ajustement.h"
#include "dessin/cible.h"

namespace talve {

CourbeCalculee calculerCourbe(Appris& appris, double frequenceEchantillonnage, const Reference& reference)
{
    CourbeCalculee c;
    const FamilleChoisie choix = familleUtilisee(appris.famille, appris.reconnue, appris.confiance);
    c.familleUtilisee = choix.famille;
    c.confianceUtilisee = choix.confiance;
    const Visee visee = appris.surReference && reference.presente ? Visee::versReference(reference.spectre)
                                                                  : Visee(penteCible(appris.cible, appris.pente));
    c.dessin = dessiner(appris.spectre, appris.bruit, appris.aBruit, choix.famille, choix.confiance, visee,
                        frequenceEchantillonnage);
    if (appris.aCourbe) {
        c.dessin.correction = appris.correction;
    } else {
        appris.correction = c.dessin.correction;
        appris.aCourbe = true;
    }
    c.reglage = ajuster(c.dessin, appris.spectre, frequenceEchantillonnage);
    return c;
}

} // namespace talve
