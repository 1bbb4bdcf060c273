#include "ecoute/timbre.h"

#include <algorithm>
#include <cmath>

#include "familles/calcul_exact.h"

namespace talve {

namespace {
constexpr double frequenceTonaleBasse = 100.0; // Hz : sous 100 Hz, trop peu de cases par harmonique
constexpr double frequenceTonaleHaute = 6000.0;
constexpr double plancherRelatif = 1e-9;      // une case vide ne fait pas plonger la moyenne des logarithmes
constexpr double dbParOctave = 3.0102999566398119521; // 10·log10(2)
constexpr double ecartMaximum = 30.0;          // dB : un silence qui s'ouvre ne compte pas plus qu'un coup
constexpr double niveauSilence = -119.0;       // comme les classes : en dessous, une trame n'est pas rangée

// log2 de la planéité (moyenne géométrique sur moyenne arithmétique) des cases [debut, fin].
double planeite(const std::vector<double>& p, int debut, int fin)
{
    double somme = 0.0;
    for (int k = debut; k <= fin; ++k)
        somme = somme + p[static_cast<size_t>(k)];
    const double n = static_cast<double>(fin - debut + 1);
    const double moyenne = somme / n;
    if (!(moyenne > 0.0))
        return 0.0;
    double logs = 0.0;
    const double plancher = moyenne * plancherRelatif;
    for (int k = debut; k <= fin; ++k)
        logs = logs + log2Exact(p[static_cast<size_t>(k)] + plancher);
    return logs / n - log2Exact(moyenne);
}

// Distance entre deux spectres de bandes, des racines des puissances : 0 s'ils sont égaux, 2 s'ils n'ont
// aucune bande en commun, le même pour une piste forte ou faible.
double distance(const PuissancesBandes& a, const PuissancesBandes& b)
{
    double ecart = 0.0, total = 0.0;
    for (int j = 0; j < nbBandes; ++j) {
        const double d = std::sqrt(a[static_cast<size_t>(j)]) - std::sqrt(b[static_cast<size_t>(j)]);
        ecart = ecart + d * d;
        total = total + a[static_cast<size_t>(j)] + b[static_cast<size_t>(j)];
    }
    return total > 0.0 ? ecart / total : 0.0;
}
} // namespace

void SuiviTimbre::preparer(double frequence, int tailleTrame, int echantillonsParBloc)
{
    const double largeurCase = frequence / tailleTrame;
    caseBasse = std::max(1, static_cast<int>(std::ceil(frequenceTonaleBasse / largeurCase)));
    caseHaute = std::min(tailleTrame / 2 - 1, static_cast<int>(std::floor(frequenceTonaleHaute / largeurCase)));
    tailleBloc = echantillonsParBloc;
    effacer();
}

void SuiviTimbre::effacer()
{
    classes = {};
    aPrecedente = false;
    blocs = {};
    ecarts = {};
    energieBloc = 0;
    echantillonsBloc = 0;
    niveauPrecedent = niveauAbsent;
}

void SuiviTimbre::trame(double niveau, const std::vector<double>& puissances, const PuissancesBandes& bandes)
{
    if (niveau < niveauSilence) {
        aPrecedente = false;
        return;
    }
    auto& c = classes[static_cast<size_t>(classeDuNiveau(niveau))];
    c.trames += 1.0;
    if (caseHaute >= caseBasse)
        c.tonalite += planeite(puissances, caseBasse, caseHaute);
    if (aPrecedente) {
        c.paires += 1.0;
        c.flux += distance(bandes, precedente);
    }
    precedente = bandes;
    aPrecedente = true;
}

void SuiviTimbre::finirBloc()
{
    const double u = energieBloc / tailleBloc;
    energieBloc = 0;
    echantillonsBloc = 0;
    const double v = u > puissanceNegligeable ? dbParOctave * log2Exact(u) : niveauAbsent;
    if (v > niveauAbsent && niveauPrecedent > niveauAbsent) {
        const auto b = static_cast<size_t>(caseHisto(v));
        blocs[b] += 1.0;
        ecarts[b] += std::min(std::abs(v - niveauPrecedent), ecartMaximum);
    }
    niveauPrecedent = v;
}

Timbre SuiviTimbre::conclure(const std::array<bool, nbClasses>& retenues, int premiereCase) const
{
    double trames = 0, tonalite = 0, paires = 0, flux = 0;
    for (int i = 0; i < nbClasses; ++i) {
        if (!retenues[static_cast<size_t>(i)])
            continue;
        const auto& c = classes[static_cast<size_t>(i)];
        trames = trames + c.trames;
        tonalite = tonalite + c.tonalite;
        paires = paires + c.paires;
        flux = flux + c.flux;
    }
    double n = 0, ecart = 0;
    for (int b = std::max(0, premiereCase); b < nbCasesHisto; ++b) {
        n = n + blocs[static_cast<size_t>(b)];
        ecart = ecart + ecarts[static_cast<size_t>(b)];
    }
    Timbre t;
    t.tonalite = trames > 0.0 ? tonalite / trames : 0.0;
    t.flux = paires > 0.0 ? flux / paires : 0.0;
    t.variation = n > 0.0 ? ecart / n : 0.0;
    return t;
}

} // namespace talve
