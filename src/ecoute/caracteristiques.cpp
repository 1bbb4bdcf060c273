#include "ecoute/caracteristiques.h"

#include <algorithm>
#include <cmath>

namespace talve {

namespace {
constexpr double limiteGrave = 150.0;  // Hz
constexpr double limiteAigu = 4500.0;  // Hz
constexpr double margeSousSeuil = 10.0; // dB : les blocs comptés pour le punch
constexpr double partForte = 0.05;     // les 5 % de blocs les plus forts
constexpr double secondesMinimum = 1.0; // une écoute très courte ne gonfle pas le taux d'attaques

struct PartsSpectre {
    double grave = 0, medium = 0, aigu = 0, centroide = 0;
};

PartsSpectre partsDuSpectre(const Bandes& spectre)
{
    double grave = 0.0, medium = 0.0, aigu = 0.0, moment = 0.0;
    for (int j = 0; j < nbBandes; ++j) {
        const double niveau = spectre[static_cast<size_t>(j)];
        if (niveau < seuilAbsent)
            continue;
        const double p = std::pow(10.0, niveau / 10.0);
        const double f = frequenceBande(j);
        if (f < limiteGrave)
            grave += p;
        else if (f < limiteAigu)
            medium += p;
        else
            aigu += p;
        moment += p * f;
    }
    const double total = grave + medium + aigu;
    if (total <= 0.0)
        return {};
    return {grave / total, medium / total, aigu / total, moment / total};
}

double coupsDesBlocs(const HistogrammeBlocs& histo, double seuil)
{
    const int premiere = premiereCaseComptee(seuil);
    double n = 0.0, p = 0.0;
    for (int b = premiere; b < nbCasesHisto; ++b) {
        n += histo.compte[static_cast<size_t>(b)];
        p += histo.puissance[static_cast<size_t>(b)];
    }
    if (n <= 0.0 || p <= 0.0)
        return 0.0;
    // Une part fractionnaire d'une case est prise à la puissance moyenne de cette case.
    double quota = partForte * n, haut = 0.0, comptes = 0.0;
    for (int b = nbCasesHisto - 1; b >= premiere && quota > 0.0; --b) {
        const double compte = histo.compte[static_cast<size_t>(b)];
        const double pris = std::min(compte, quota);
        if (compte > 0.0) {
            haut += pris * histo.puissance[static_cast<size_t>(b)] / compte;
            comptes += pris;
        }
        quota -= pris;
    }
    if (comptes <= 0.0 || haut <= 0.0)
        return 0.0;
    return 10.0 * std::log10((haut / comptes) / (p / n));
}

} // namespace

int premiereCaseComptee(double seuil) { return caseHisto(seuil - margeSousSeuil); }

Caracteristiques caracteristiquesDuSon(const Bandes& spectre, const EnergiesStereo& energies,
                                       const HistogrammeBlocs& histo, double seuil, double nombreAttaques,
                                       double secondes)
{
    const PartsSpectre parts = partsDuSpectre(spectre);
    Caracteristiques c;
    c.grave = parts.grave;
    c.medium = parts.medium;
    c.aigu = parts.aigu;
    c.centroide = parts.centroide;
    c.largeur = energies.milieu > 0.0 ? energies.cotes / energies.milieu : 0.0;
    c.coups = coupsDesBlocs(histo, seuil);
    c.attaques = nombreAttaques / std::max(secondesMinimum, secondes);
    return c;
}

} // namespace talve
