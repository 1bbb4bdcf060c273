#include "familles/modele_son.h"

#include <algorithm>

#include "familles/calcul_exact.h"

namespace talve {

namespace {
constexpr double largeurMaximum = 2.0;   // au-delà, des voies sans rapport : pas plus large
constexpr double attaquesMaximum = 12.0; // par seconde : au-delà, un roulement continu
// Les batteries du corpus ont toutes plus de 2,5 dB de punch et plus d'une attaque par seconde.
constexpr double coupsImmobile = 1.5;    // dB
constexpr double attaquesImmobile = 0.5; // par seconde

bool batterie(Famille f) { return f == kick || f == caisseClaire || f == charley || f == percussions; }
} // namespace

bool niveauImmobile(const IndicesSon& s) { return s.coups < coupsImmobile && s.attaques < attaquesImmobile; }

const std::array<Famille, nbFamillesSon> famillesDuSon = {kick,  caisseClaire, charley, percussions,      basse,
                                                          voix,  nappe,        mix,     familleIncertaine};

EntreesSon entreesDuSon(const IndicesSon& s)
{
    EntreesSon e{};
    for (int t = 0; t < nbTranches; ++t)
        e[static_cast<size_t>(t)] = s.tranches[static_cast<size_t>(t)];
    e[8] = s.centre;
    e[9] = std::clamp(s.largeur, 0.0, largeurMaximum);
    e[10] = s.coups;
    e[11] = std::clamp(s.attaques, 0.0, attaquesMaximum);
    e[12] = s.tonalite;
    e[13] = s.flux;
    e[14] = s.variation;
    e[15] = s.etalement;
    e[16] = s.mediane;
    return e;
}

ScoresSon scoresDuSon(const ModeleSon& m, const EntreesSon& x)
{
    EntreesSon z{};
    for (int d = 0; d < nbEntrees; ++d)
        z[static_cast<size_t>(d)] = (x[static_cast<size_t>(d)] - m.centre[static_cast<size_t>(d)])
                                    * m.echelle[static_cast<size_t>(d)];
    ScoresSon s{};
    for (int k = 0; k < nbFamillesSon; ++k) {
        double somme = m.biais[static_cast<size_t>(k)];
        for (int d = 0; d < nbEntrees; ++d)
            somme = somme + m.poids[static_cast<size_t>(k)][static_cast<size_t>(d)] * z[static_cast<size_t>(d)];
        s[static_cast<size_t>(k)] = somme;
    }
    return s;
}

ScoresSon probabilitesDuSon(const ScoresSon& scores, bool sansBatterie)
{
    std::array<bool, nbFamillesSon> possible{};
    double plusFort = 0.0;
    bool premier = true;
    for (int k = 0; k < nbFamillesSon; ++k) {
        possible[static_cast<size_t>(k)] = !(sansBatterie && batterie(famillesDuSon[static_cast<size_t>(k)]));
        if (possible[static_cast<size_t>(k)] && (premier || scores[static_cast<size_t>(k)] > plusFort)) {
            plusFort = scores[static_cast<size_t>(k)];
            premier = false;
        }
    }
    ScoresSon p{};
    double total = 0.0;
    for (int k = 0; k < nbFamillesSon; ++k) {
        if (!possible[static_cast<size_t>(k)])
            continue;
        p[static_cast<size_t>(k)] = exp2Exact(scores[static_cast<size_t>(k)] - plusFort);
        total = total + p[static_cast<size_t>(k)];
    }
    for (auto& v : p)
        v = v / total;
    return p;
}

} // namespace talve
