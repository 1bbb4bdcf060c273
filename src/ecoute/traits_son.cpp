#include "ecoute/traits_son.h"

#include <cmath>

#include "familles/calcul_exact.h"

namespace talve {

namespace {
// Première bande de chaque tranche, puis la fin de la grille : 60, 150, 400, 1000, 2500, 6000, 12000 Hz.
constexpr std::array<int, nbTranches + 1> debutsTranches = {0, 10, 18, 26, 34, 42, 50, 56, nbBandes};
constexpr double log2De10Sur10 = 0.33219280948873623479; // 10^(x/10) = 2^(x · log2(10) / 10)
constexpr double dbParOctave = 3.0102999566398119521;     // 10·log10(2)
constexpr double partMinimum = 1.0 / 1048576.0;           // 2^−20 : une tranche vide
constexpr double decalageCases = 130.0 - 0.5;             // une case de l'histogramme vaut son milieu

void formeDuSpectre(const Bandes& spectre, IndicesSon& s)
{
    std::array<double, nbTranches> puissance{};
    double total = 0.0, moment = 0.0;
    for (int t = 0; t < nbTranches; ++t)
        for (int j = debutsTranches[static_cast<size_t>(t)]; j < debutsTranches[static_cast<size_t>(t) + 1]; ++j) {
            const float niveau = spectre[static_cast<size_t>(j)];
            if (niveau < seuilAbsent)
                continue;
            const double p = exp2Exact(niveau * log2De10Sur10);
            puissance[static_cast<size_t>(t)] += p;
            total = total + p;
            moment = moment + p * (j / static_cast<double>(bandesParOctave));
        }
    if (!(total > 0.0)) {
        s.tranches.fill(log2Exact(partMinimum));
        return;
    }
    for (int t = 0; t < nbTranches; ++t) {
        const double part = puissance[static_cast<size_t>(t)] / total;
        s.tranches[static_cast<size_t>(t)] = log2Exact(part > partMinimum ? part : partMinimum);
    }
    s.centre = moment / total;
}

// Écart type et médiane des niveaux des blocs comptés, en dB, la médiane sous leur niveau moyen en puissance.
void dispersionDesBlocs(const HistogrammeBlocs& h, int premiere, IndicesSon& s)
{
    double n = 0.0, p = 0.0, somme = 0.0, carres = 0.0;
    for (int b = premiere; b < nbCasesHisto; ++b) {
        const double compte = h.compte[static_cast<size_t>(b)];
        const double v = b - decalageCases;
        n = n + compte;
        p = p + h.puissance[static_cast<size_t>(b)];
        somme = somme + compte * v;
        carres = carres + compte * v * v;
    }
    if (!(n > 0.0) || !(p > 0.0))
        return;
    const double moyenne = somme / n;
    const double variance = carres / n - moyenne * moyenne;
    s.etalement = variance > 0.0 ? std::sqrt(variance) : 0.0;
    double cumul = 0.0;
    int mediane = premiere;
    for (int b = premiere; b < nbCasesHisto && cumul < 0.5 * n; ++b) {
        cumul = cumul + h.compte[static_cast<size_t>(b)];
        mediane = b;
    }
    s.mediane = dbParOctave * log2Exact(p / n) - (mediane - decalageCases);
}
} // namespace

IndicesSon traitsDuSon(const Analyseur& analyseur, double seuil, const Caracteristiques& c, const Bandes& spectre)
{
    IndicesSon s = c.indices();
    formeDuSpectre(spectre, s);
    const int premiere = premiereCaseComptee(seuil);
    dispersionDesBlocs(analyseur.histogramme(), premiere, s);
    const Timbre t = analyseur.timbre().conclure(analyseur.classesRetenues(seuil), premiere);
    s.tonalite = t.tonalite;
    s.flux = t.flux;
    s.variation = t.variation;
    return s;
}

} // namespace talve
