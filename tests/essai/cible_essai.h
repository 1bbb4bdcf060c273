#pragma once
// Une cible personnelle d'essai : un mix appris d'un fichier de son nom, à une date fixe, avec ce spectre.
#include <string>

#include "cibles/cible_perso.h"

namespace talve::essai {

inline CiblePerso cibleDEssai(const std::string& nom, const Bandes& spectre)
{
    CiblePerso c;
    c.nom = nom;
    c.famille = mix;
    c.date = "2027-01-03T05:41:41Z";
    c.secondes = 20;
    c.origines = {nom + ".wav"};
    c.spectre = spectre;
    return c;
}

} // namespace talve::essai
