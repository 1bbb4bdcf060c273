#include "ecoute/compteur_blocs.h"

#include "ecoute/son_absurde.h"

namespace talve {

namespace {
constexpr double niveauAttaque = -50.0;  // une attaque doit dépasser ce niveau
constexpr double monteeAttaque = 8.0;    // dB gagnés sur le bloc d'avant-avant
constexpr int blocsSansAttaque = 5;      // au plus une attaque toutes les 60 ms
} // namespace

void CompteurBlocs::preparer(int echantillonsParBloc)
{
    tailleBloc = echantillonsParBloc;
    effacer();
}

void CompteurBlocs::effacer()
{
    histo = {};
    energieBloc = 0;
    echantillonsBloc = 0;
    absurdesBloc = 0;
    attenteAttaque = 0;
    niveauAvantDernier = niveauAbsent;
    niveauDernier = niveauAbsent;
    attaques = 0;
}

void CompteurBlocs::finirBloc()
{
    if (!tropAbsurde(absurdesBloc, tailleBloc))
        compterBloc(energieBloc / tailleBloc);
    absurdesBloc = 0;
    energieBloc = 0;
    echantillonsBloc = 0;
}

void CompteurBlocs::compterBloc(double u)
{
    const double v = niveauDb(u);
    const auto b = static_cast<size_t>(caseHisto(v));
    histo.compte[b] += 1.0;
    histo.puissance[b] += u;
    if (attenteAttaque > 0) {
        --attenteAttaque;
    } else if (v > niveauAttaque && v - niveauAvantDernier > monteeAttaque) {
        attenteAttaque = blocsSansAttaque;
        attaques += 1.0;
    }
    niveauAvantDernier = niveauDernier;
    niveauDernier = v;
}

} // namespace talve
