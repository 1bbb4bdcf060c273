/*
 * Crossfades one curve and its compensation table into the next. reprendre sets both endpoints,
 * avancer moves the clock, and position shapes it into the weight m that compensationDb takes; one
 * clock serves both tables, so they stay in step.
 */
#include "moteur/fondu.h"

#include <algorithm>

namespace talve {

namespace {

template <class Table>
void repartir(Table& depart, Table& arrivee, const Table& nouvelle, double m, bool depuisLeMelange)
{
    for (size_t i = 0; i < depart.size(); ++i) {
        // The start is computed first because it needs the old arrival, overwritten on the next
        // line.
        depart[i] = depuisLeMelange ? static_cast<float>(Fondu::melanger(depart[i], arrivee[i], m)) : 0.0f;
        arrivee[i] = nouvelle[i];
    }
}

// Entrée de la table de compensation sous l'Amount effectif et part vers la suivante.
double lireTable(const TableCompensation& table, size_t j, double f) { return Fondu::melanger(table[j], table[j + 1], f); }

} // namespace

void Fondu::reprendre(const Courbe& gains, const TableCompensation& compensation, double duree, bool depuisLeMelange)
{
    const double m = position();
    repartir(courbeDepart, courbeArrivee, gains, m, depuisLeMelange);
    repartir(compensationDepart, compensationArrivee, compensation, m, depuisLeMelange);
    tempsFondu = 0.0;
    dureeFondu = std::max(duree, 0.0);
}

void Fondu::avancer(double secondes)
{
    if (dureeFondu > tempsFondu)
        tempsFondu = std::min(tempsFondu + secondes, dureeFondu);
}

double Fondu::position() const
{
    // A zero duration counts as finished, which also avoids 0/0.
    const double p = dureeFondu > 0.0 ? tempsFondu / dureeFondu : 1.0;
    return (3.0 - 2.0 * p) * p * p;
}

double Fondu::compensationDb(double quantite, double m) const
{
    const double f = quantite * pasCompensationParUnite;
    // Capped so that entry j + 1 exists: when f is nbCompensation - 1, part becomes 1 and the last
    // entry comes out.
    const size_t j = static_cast<size_t>(std::min(static_cast<int>(f), nbCompensation - 2));
    const double part = f - static_cast<double>(j);
    return melanger(lireTable(compensationDepart, j, part), lireTable(compensationArrivee, j, part), m);
}

} // namespace talve
