#include "editeur/acces_moteur.h"

#include "processeur/match_processor.h"

namespace talve {

Releve lireReleve(const Moteur& moteur) { return moteur.lireReleve(); }

ValeursMoteur lireValeursMoteur(const Moteur& moteur)
{
    return {moteur.affichageQuantite(), moteur.affichageCompensationDb(), moteur.affichageFondu()};
}

void demanderReecoute(Moteur& moteur) { moteur.demanderReecoute(); }

} // namespace talve
