#include "editeur/acces_moteur.h"

#include "processeur/match_processor.h"

namespace talve {

Releve lireReleve(const Moteur& moteur) { return moteur.lireReleve(); }

ValeursMoteur lireValeursMoteur(Moteur& moteur)
{
    return {moteur.affichageQuantite(), moteur.affichageCompensationDb(), moteur.affichageFondu()};
}

bool lireEcoute(const Moteur& moteur) { return moteur.ecoute.load(std::memory_order_relaxed); }

void demanderReecoute(Moteur& moteur) { moteur.demanderReecoute(); }

} // namespace talve
