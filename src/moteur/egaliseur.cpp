#include "moteur/egaliseur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace talve {

namespace {

// En dessous, la fréquence annoncée n'a pas de sens : on garde la valeur par défaut.
constexpr double frequenceMinimale = 1000.0;

// Une valeur publiée non finie empoisonnerait les filtres : elle compte pour 0.
float finieOuZero(float v) { return std::isfinite(v) ? v : 0.0f; }

template <class Table>
void assainir(Table& table)
{
    for (auto& v : table)
        v = finieOuZero(v);
}

// Gain de sortie de l'échantillon t (1..n) d'une rampe de g0 vers gain ; le dernier vaut gain.
void appliquerGain(float* x, int n, double g0, double gain)
{
    if (gain != g0) {
        const double pas = (gain - g0) / n;
        for (int t = 1; t < n; ++t)
            x[t - 1] = static_cast<float>(x[t - 1] * (g0 + t * pas));
        x[n - 1] = static_cast<float>(x[n - 1] * gain);
    } else if (g0 != 1.0) {
        for (int t = 0; t < n; ++t)
            x[t] = static_cast<float>(x[t] * g0);
    }
}

} // namespace

Egaliseur::Egaliseur(Ordre ordre)
    : frequenceEchantillonnage(frequenceParDefaut), utiles(clochesUtiles(frequenceParDefaut)),
      banc(frequenceParDefaut, ordre)
{
}

double Egaliseur::preparer(double frequenceDemandee)
{
    frequenceEchantillonnage = frequenceDemandee > frequenceMinimale ? frequenceDemandee : frequenceParDefaut;
    utiles = clochesUtiles(frequenceEchantillonnage);
    actives = std::min(utiles, deLaCourbe);
    oublierVisees();
    banc.preparer(frequenceEchantillonnage);
    return frequenceEchantillonnage;
}

void Egaliseur::traiter(float* gauche, float* droite, int n, double quantite, bool contourne,
                        const CourbePubliee& publication)
{
    reprendreCourbe(publication);
    if (!aUneCourbe)
        return;
    // Les gains de chaque bloc d'une tranche d'abord, puis le banc d'un seul tenant.
    std::array<double, blocsParTranche> gains;
    for (int debut = 0; debut < n; debut += tailleTranche) {
        const int taille = std::min(tailleTranche, n - debut);
        const int nbBlocs = (taille + tailleBloc - 1) / tailleBloc;
        for (int bloc = 0; bloc < nbBlocs; ++bloc)
            gains[static_cast<size_t>(bloc)] =
                calculerBloc(bloc, std::min(tailleBloc, taille - bloc * tailleBloc), quantite, contourne);
        float* d = droite != nullptr ? droite + debut : nullptr;
        banc.filtrer(gauche + debut, d, taille, actives);
        for (int bloc = 0; bloc < nbBlocs; ++bloc) {
            const int decalage = bloc * tailleBloc;
            const int longueur = std::min(tailleBloc, taille - decalage);
            const double gain = gains[static_cast<size_t>(bloc)];
            appliquerGain(gauche + debut + decalage, longueur, gainSortie, gain);
            if (d != nullptr)
                appliquerGain(d + decalage, longueur, gainSortie, gain);
            gainSortie = gain;
        }
    }
}

void Egaliseur::reprendreCourbe(const CourbePubliee& publication)
{
    Publication p;
    if (!publication.lire(sequenceLue, p))
        return;
    assainir(p.gains);
    assainir(p.compensation);
    fondu.reprendre(p.gains, p.compensation, finieOuZero(p.fondu), aUneCourbe);
    deLaCourbe = std::clamp(p.nbClochesUtiles, 0, nbCloches);
    aUneCourbe = true;
    actives = std::min(utiles, deLaCourbe);
    oublierVisees();
}

// Les cloches actives ou la courbe ont changé : le prochain bloc vise de nouveau chaque cloche.
void Egaliseur::oublierVisees()
{
    melangeVise = std::numeric_limits<double>::quiet_NaN();
    quantiteVisee = std::numeric_limits<double>::quiet_NaN();
}

double Egaliseur::calculerBloc(int bloc, int n, double quantite, bool contourne)
{
    const double secondes = n / frequenceEchantillonnage;
    fondu.avancer(secondes);
    const double m = fondu.position();
    const double effective = lissage.avancer(secondes, quantite, contourne);
    // Ni fondu ni Amount n'ont bougé depuis le bloc d'avant : les gains visés non plus.
    if (m == melangeVise && effective == quantiteVisee) {
        banc.viserCommeAvant(bloc);
    } else {
        for (int b = 0; b < actives; ++b)
            banc.viser(bloc, b, static_cast<float>(fondu.gainDb(b, m) * effective));
        melangeVise = m;
        quantiteVisee = effective;
    }

    const double compensation = fondu.compensationDb(effective, m);
    affichageFondu.store(static_cast<float>(m), std::memory_order_relaxed);
    affichageQuantite.store(static_cast<float>(effective), std::memory_order_relaxed);
    affichageCompensationDb.store(static_cast<float>(compensation), std::memory_order_relaxed);
    // Compensation établie : pas de puissance à recalculer à chaque bloc.
    if (!(compensation == compensationCalculee)) {
        compensationCalculee = compensation;
        gainCompensation = compensation == 0.0 ? 1.0 : std::pow(10.0, compensation / 20.0);
    }
    return gainCompensation;
}

} // namespace talve
