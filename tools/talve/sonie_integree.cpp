#include "talve/sonie_integree.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "dessin/ponderation_k.h"
#include "ecoute/son_absurde.h"

namespace talve::cli {

namespace {

using namespace ponderation_k;

constexpr double decalageLufs = -0.691;
constexpr double porteAbsolueLufs = -70.0;
constexpr double porteRelativeLu = -10.0;
constexpr int quartsParBloc = 4; // 400 ms par pas de 100 ms
constexpr double poidsSurround = 1.41;

double energie(double lufs) { return std::pow(10.0, (lufs - decalageLufs) / 10.0); }

// Poids des canaux dans l'ordre 5.1 : le LFE et tout ce qui suit le surround ne comptent pas.
double poidsCanal(int c)
{
    constexpr double table[] = {1.0, 1.0, 1.0, 0.0, poidsSurround, poidsSurround};
    return c < 6 ? table[c] : 0.0;
}

} // namespace

SonieIntegree::SonieIntegree(int canaux, double frequence)
    : parQuart(static_cast<int>((std::lround(frequence) + 5) / 10))
{
    // Transformée bilinéaire des deux étages à cette fréquence (précontrainte au centre de chacun) ; le
    // passe-haut garde le numérateur 1, −2, 1 de la norme.
    const double k1 = std::tan(omegaPlateau / (2.0 * frequence));
    const double vh = std::pow(10.0, plateauDb / 20.0);
    const double vb = std::pow(vh, exposantPlateau);
    const double n1 = 1.0 + k1 / qualitePlateau + k1 * k1;
    plateau = {(vh + vb * k1 / qualitePlateau + k1 * k1) / n1, 2.0 * (k1 * k1 - vh) / n1,
               (vh - vb * k1 / qualitePlateau + k1 * k1) / n1, 2.0 * (k1 * k1 - 1.0) / n1,
               (1.0 - k1 / qualitePlateau + k1 * k1) / n1};
    const double k2 = std::tan(omegaPasseHaut / (2.0 * frequence));
    const double n2 = 1.0 + k2 / qualitePasseHaut + k2 * k2;
    passeHaut = {1.0, -2.0, 1.0, 2.0 * (k2 * k2 - 1.0) / n2, (1.0 - k2 / qualitePasseHaut + k2 * k2) / n2};
    // Les canaux qui comptent, par paires : chacune garde la mémoire de ses filtres et ses deux poids.
    for (int c = 0; c < canaux; ++c)
        if (poidsCanal(c) > 0.0) {
            if (voies.size() % 2 == 0)
                memoires.emplace_back();
            memoires.back().poids[voies.size() % 2] = poidsCanal(c);
            voies.push_back(c);
        }
}

double SonieIntegree::energiePonderee(const float* x0, const float* x1, int n, Memoire& m) const
{
    // Forme directe I : la partie qui ne dépend pas des sorties précédentes se calcule hors de la chaîne de
    // récurrence, qui ne garde qu'un produit et une soustraction par étage. Les deux voies vont côte à côte
    // dans un registre ; une voie seule se double d'elle-même, de poids nul.
    const Biquad p = plateau, h = passeHaut;
    Paire e1 = m.x1, e2 = m.x2, y1 = m.y1, y2 = m.y2, z1 = m.z1, z2 = m.z2, somme = {0.0, 0.0};
    for (int i = 0; i < n; ++i) {
        // Un échantillon absurde compte comme un zéro, comme pour l'écoute du plug-in : un seul NaN resterait
        // sinon dans la mémoire des filtres, une seule valeur énorme ferait toute la sonie.
        const Paire e0 = {zeroSiAbsurde(x0[i]), zeroSiAbsurde(x1[i])};
        const Paire y0 = (p.b0 * e0 + p.b1 * e1 + p.b2 * e2 - p.a2 * y2) - p.a1 * y1;
        const Paire z0 = (y0 - 2.0 * y1 + y2 - h.a2 * z2) - h.a1 * z1;
        somme += z0 * z0;
        e2 = e1, e1 = e0, y2 = y1, y1 = y0, z2 = z1, z1 = z0;
    }
    m = {e1, e2, y1, y2, z1, z2, m.poids};
    return somme[0] * m.poids[0] + somme[1] * m.poids[1];
}

void SonieIntegree::ajouter(const float* const* canaux, int n)
{
    for (int fait = 0; fait < n;) {
        const int m = std::min(n - fait, parQuart - dansQuart);
        for (size_t k = 0; k < voies.size(); k += 2) {
            const float* premier = canaux[voies[k]] + fait;
            const float* second = k + 1 < voies.size() ? canaux[voies[k + 1]] + fait : premier;
            quart += energiePonderee(premier, second, m, memoires[k / 2]);
        }
        fait += m;
        dansQuart += m;
        if (dansQuart == parQuart) {
            quarts.push_back(quart);
            quart = 0.0;
            dansQuart = 0;
        }
    }
}

double SonieIntegree::lufs() const
{
    std::vector<double> blocs;
    const double duree = static_cast<double>(quartsParBloc) * parQuart;
    const double porteAbsolue = energie(porteAbsolueLufs);
    for (size_t j = 0; j + quartsParBloc <= quarts.size(); ++j) {
        const auto debut = quarts.begin() + static_cast<std::ptrdiff_t>(j);
        const double z = std::accumulate(debut, debut + quartsParBloc, 0.0) / duree;
        if (z >= porteAbsolue)
            blocs.push_back(z);
    }
    if (blocs.empty())
        return -HUGE_VAL;
    const double porteRelative = std::accumulate(blocs.begin(), blocs.end(), 0.0) / static_cast<double>(blocs.size()) * std::pow(10.0, porteRelativeLu / 10.0);
    double retenue = 0.0;
    size_t nombre = 0;
    for (const double z : blocs)
        if (z >= porteRelative) {
            retenue += z;
            ++nombre;
        }
    return nombre > 0 ? decalageLufs + 10.0 * std::log10(retenue / static_cast<double>(nombre)) : -HUGE_VAL;
}

} // namespace talve::cli
