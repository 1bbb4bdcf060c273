#include "dessin/ajustement.h"

#include <algorithm>
#include <cmath>

#include "dessin/compensation.h"
#include "dessin/resolution.h"
#include "moteur/reponse.h"

namespace talve {

namespace {
// Grille d'ajustement : du centre de la première bande au douzième d'octave, là où les cloches agissent
// et sous 20 kHz.
constexpr double debutGrille = frequencePremiereBande;
constexpr int pointsParOctave = 12;
constexpr int pointsParBande = pointsParOctave / bandesParOctave;
constexpr double pasGrille = 1.0 / pointsParOctave; // octave
constexpr double limiteGrille = 20000.0;

constexpr int iterations = 10;
constexpr double pasDerivee = 0.01; // dB
// Une accentuation hors de la zone est punie le plus fort ; ailleurs hors zone on tient un peu moins.
constexpr double poidsZone = 1.0;
constexpr double poidsAccentHorsZone = 8.0;
constexpr double poidsHorsZone = 1.5;
// λ tire les gains vers 0, μ amortit le pas ; les deux à l'échelle de la trace.
constexpr double facteurLambda = 0.002;
constexpr double facteurMu = 0.02;
constexpr double gainMin = -15.0; // dB
constexpr double gainMax = 12.0;

using Gains = std::array<double, nbCloches>;

// Correction interpolée linéairement entre les bandes d'analyse.
double interpoler(const Bandes& correction, double f)
{
    constexpr int derniereBase = nbBandes - 2;
    const double p = bandesParOctave * std::log2(f / frequenceBande(0));
    const int i = std::clamp(static_cast<int>(std::floor(p)), 0, derniereBase);
    const double t = std::clamp(p - i, 0.0, 1.0);
    const auto k = static_cast<size_t>(i);
    return correction[k] * (1.0 - t) + correction[k + 1] * t;
}

// Un pas de Levenberg-Marquardt sur les n premières cloches.
void iterer(Gains& gains, int n, const GrilleAjustement& grille, double fs)
{
    Matrice<nbCloches> h{};
    Gains b{};
    for (int m = 0; m < grille.taille; ++m) {
        const auto pm = static_cast<size_t>(m);
        const double f = grille.frequence[pm];
        Gains derivee{};
        double reponse = 0.0;
        for (int k = 0; k < n; ++k) {
            const auto ik = static_cast<size_t>(k);
            const double fc = frequenceCloche(k);
            const double r = reponseCloche(fc, gains[ik], fs, f);
            reponse += r;
            derivee[ik] = (reponseCloche(fc, gains[ik] + pasDerivee, fs, f) - r) / pasDerivee;
        }
        const double poids = grille.dansZone[pm] ? poidsZone : (reponse > 0.0 ? poidsAccentHorsZone : poidsHorsZone);
        const double residu = grille.cible[pm] - reponse;
        for (size_t a = 0; a < static_cast<size_t>(n); ++a) {
            const double pa = poids * derivee[a];
            for (size_t c = 0; c < static_cast<size_t>(n); ++c)
                h[a][c] += pa * derivee[c];
            b[a] += pa * residu;
        }
    }
    double trace = 0.0;
    for (size_t k = 0; k < static_cast<size_t>(n); ++k)
        trace += h[k][k];
    const double lambda = facteurLambda * trace / n;
    const double mu = facteurMu * trace / n;
    for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
        h[k][k] += lambda + mu;
        b[k] -= lambda * gains[k];
    }
    const Gains pas = resoudre(h, b, n);
    for (size_t k = 0; k < static_cast<size_t>(n); ++k)
        gains[k] = std::clamp(gains[k] + pas[k], gainMin, gainMax);
}
} // namespace

GrilleAjustement grilleAjustement(const Dessin& dessin, double fs)
{
    GrilleAjustement g;
    const double limite = std::min(partNyquistCloches * fs, limiteGrille);
    // Les bords de la zone sont ceux de ses bandes extrêmes, un demi-sixième d'octave au-delà des centres :
    // des points de la grille, exactement. On compare les indices, jamais deux fréquences calculées de
    // deux façons, qui diffèrent au dernier bit d'exp2 d'une zone à l'autre.
    const int premierDansZone = pointsParBande * dessin.zoneBas - 1;
    const int dernierDansZone = pointsParBande * dessin.zoneHaut + 1;
    for (int m = 0; m < nbPointsGrilleMax; ++m) {
        const double f = debutGrille * std::exp2(m * pasGrille);
        if (!(f < limite))
            break;
        const auto i = static_cast<size_t>(m);
        g.frequence[i] = f;
        g.dansZone[i] = m >= premierDansZone && m <= dernierDansZone;
        g.cible[i] = g.dansZone[i] ? interpoler(dessin.correction, f) : 0.0;
        g.taille = m + 1;
    }
    return g;
}

Reglage ajuster(const Dessin& dessin, const Bandes& spectre, double frequenceEchantillonnage)
{
    const double fs = frequenceEchantillonnage;
    Reglage reglage;
    reglage.nbClochesUtiles = clochesUtiles(fs);
    reglage.frequence = fs;
    const int n = reglage.nbClochesUtiles;
    if (!dessin.valide || n == 0)
        return reglage;

    Gains gains{};
    for (int k = 0; k < n; ++k)
        gains[static_cast<size_t>(k)] = interpoler(dessin.correction, frequenceCloche(k));
    const GrilleAjustement grille = grilleAjustement(dessin, fs);
    for (int i = 0; i < iterations; ++i)
        iterer(gains, n, grille, fs);

    for (int k = 0; k < n; ++k)
        reglage.gains[static_cast<size_t>(k)] = static_cast<float>(gains[static_cast<size_t>(k)]);
    reglage.compensation = tableCompensation(reglage.gains, n, fs, spectre);
    return reglage;
}

} // namespace talve
