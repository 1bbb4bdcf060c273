#include "talve/piste_absurde.h"

#include <algorithm>

#include "ecoute/analyseur.h"
#include "ecoute/classes_niveau.h"
#include "ecoute/niveaux.h"
#include "ecoute/son_absurde.h"

namespace talve::cli {

bool presqueToutAbsurde(const PisteAudio& piste, int canauxEcoutes)
{
    const auto& e = piste.echantillons;
    const int longueur = e.getNumSamples();
    const int trame = std::min(tailleTramePour(piste.frequence), longueur);
    const int canaux = std::min(canauxEcoutes, e.getNumChannels());
    double ecartees = 0.0, deSon = 0.0;
    for (int debut = 0; debut + trame <= longueur && trame > 0; debut += trame) {
        int absurdes = 0;
        double energie = 0.0;
        for (int i = debut; i < debut + trame; ++i) {
            bool absurde = false;
            for (int c = 0; c < canaux; ++c) {
                const float x = e.getSample(c, i);
                absurde |= echantillonAbsurde(x);
                energie += static_cast<double>(zeroSiAbsurde(x)) * zeroSiAbsurde(x);
            }
            absurdes += absurde ? 1 : 0;
        }
        if (tropAbsurde(absurdes, trame))
            ecartees += 1.0;
        else if (niveauDb(energie / (static_cast<double>(trame) * canaux)) > niveauPremierSon)
            deSon += 1.0;
    }
    return talve::presqueToutAbsurde(ecartees, deSon);
}

} // namespace talve::cli
