#include "moteur/banc_cloches.h"

#include <algorithm>
#include <cmath>

namespace talve {

namespace {

bool processeurOffre(Ordre ordre)
{
#if defined(__x86_64__) || defined(__i386__)
    // Avant tout constructeur statique aussi : l'initialisation est idempotente.
    __builtin_cpu_init();
    if (ordre == Ordre::avx2)
        return __builtin_cpu_supports("avx2");
    if (ordre == Ordre::avx512)
        return __builtin_cpu_supports("avx512f");
#endif
    return ordre != Ordre::avx2 && ordre != Ordre::avx512;
}

Tranche trancheDe(Ordre ordre)
{
    switch (ordre) {
    case Ordre::avx2: return trancheAvx2;
    case Ordre::avx512: return trancheAvx512;
    default: return nullptr;
    }
}

Ordre retenir(Ordre demande)
{
    if (demande != Ordre::rapide && ordrePossible(demande))
        return demande;
    for (Ordre o : {Ordre::avx512, Ordre::avx2})
        if (ordrePossible(o))
            return o;
    return Ordre::sse2;
}

} // namespace

bool ordrePossible(Ordre ordre)
{
    const bool large = ordre == Ordre::avx2 || ordre == Ordre::avx512;
    const bool compile = !large || trancheDe(ordre) != nullptr;
    return compile && processeurOffre(ordre);
}

BancCloches::BancCloches(double frequenceEchantillonnage, Ordre ordre) : ordreDemande(ordre)
{
    preparer(frequenceEchantillonnage);
}

void BancCloches::preparer(double frequenceEchantillonnage)
{
    ordreRetenu = retenir(ordreDemande);
    // Les ordres larges reprennent bloc par bloc en paires une tranche qu'un état non fini a gâchée.
    vague = ordreRetenu == Ordre::simple ? nullptr : vagueSse2;
    tranche = trancheDe(ordreRetenu);
    for (int i = 0; i < nbCloches; ++i) {
        d.tangentes[idx(i)] = tangenteCloche(i, frequenceEchantillonnage);
        poserCloche(i, concevoirCloche(d.tangentes[idx(i)], gainsDb[idx(i)]));
    }
    reinitialiser();
}

void BancCloches::reinitialiser()
{
    for (int b = 0; b < nbCloches; ++b)
        for (int canal = 0; canal < nbCanaux; ++canal)
            forcerEtats(canal, b, 0.0, 0.0);
}

void BancCloches::forcerEtats(int canal, int i, double s1, double s2)
{
    d.etats1[idx(i)].canal[canal] = s1;
    d.etats2[idx(i)].canal[canal] = s2;
}

void BancCloches::poserCloche(int i, const Cloche& c)
{
    d.cloches[idx(i)] = c;
    d.fixes[idx(i)] = diffuser(c);
}

bool BancCloches::poserVisees(int bloc, int nbActives)
{
    if (commeAvant[idx(bloc)]) {
        std::fill(d.enRampe.begin(), d.enRampe.begin() + nbActives, false);
        return false;
    }
    // Les amplitudes de toutes les cloches qui changent, puis leurs conceptions : chaque calcul
    // attend moins le précédent.
    std::array<int, nbCloches> changees;
    std::array<double, nbCloches> amplitudes;
    size_t nbChangees = 0;
    for (int i = 0; i < nbActives; ++i) {
        const size_t b = idx(i);
        const float gain = visees[idx(bloc)][b];
        // Comparaison stricte dans les deux sens : un gain non numérique ne change rien.
        d.enRampe[b] = gain > gainsDb[b] || gain < gainsDb[b];
        if (d.enRampe[b]) {
            gainsDb[b] = gain;
            changees[nbChangees] = i;
            amplitudes[nbChangees++] = amplitudeCloche(gain);
        }
    }
    // Les cloches du début ne servent qu'à celles qui glissent.
    for (size_t i = 0; i < nbChangees; ++i) {
        const size_t b = idx(changees[i]);
        d.clochesDebut[b] = d.cloches[b];
        poserCloche(changees[i], clocheDAmplitude(d.tangentes[b], amplitudes[i]));
    }
    return nbChangees > 0;
}

void BancCloches::filtrer(float* gauche, float* droite, int n, int nbActives)
{
    if (tranche != nullptr && filtrerTranche(gauche, droite, n, nbActives))
        return;
    for (int bloc = 0; bloc * tailleBloc < n; ++bloc) {
        const int debut = bloc * tailleBloc;
        poserVisees(bloc, nbActives);
        filtrerBloc(gauche + debut, droite != nullptr ? droite + debut : nullptr, std::min(tailleBloc, n - debut),
                    nbActives);
    }
}

// D'un seul tenant, les cloches de chaque bloc notées d'avance. Un état non fini à la fin ne
// se résorbe jamais en chemin : s'il n'y en a pas, aucun bloc n'en a laissé, et la remise à
// zéro n'aurait rien changé. S'il y en a, rien n'est écrit et la tranche est reprise bloc par
// bloc depuis les cloches d'avant elle.
bool BancCloches::filtrerTranche(float* gauche, float* droite, int n, int nbActives)
{
    for (int b = 0; b < nbActives; ++b) {
        gainsReprise[idx(b)] = gainsDb[idx(b)];
        clochesReprise[idx(b)] = d.cloches[idx(b)];
    }
    // Le détail bloc par bloc ne sert qu'aux tranches où des cloches glissent : noté à partir de
    // la première rampe, les blocs d'avant ayant tous les cloches d'avant la tranche.
    d.rampeDansTranche = false;
    for (int bloc = 0; bloc * tailleBloc < n; ++bloc) {
        const bool rampe = poserVisees(bloc, nbActives);
        if (rampe && !d.rampeDansTranche) {
            for (int avant = 0; avant <= bloc; ++avant) {
                d.clochesTranche[idx(avant)] = clochesReprise;
                d.enRampeTranche[idx(avant)] = {};
            }
            d.rampeDansTranche = true;
        }
        if (d.rampeDansTranche) {
            d.enRampeTranche[idx(bloc)] = d.enRampe;
            d.clochesTranche[idx(bloc) + 1] = d.cloches;
        }
    }
    if (tranche(gauche, droite, n, nbActives, d))
        return true;
    for (int b = 0; b < nbActives; ++b) {
        gainsDb[idx(b)] = gainsReprise[idx(b)];
        poserCloche(b, clochesReprise[idx(b)]);
    }
    return false;
}

void BancCloches::filtrerBloc(float* gauche, float* droite, int n, int nbActives)
{
    if (vague != nullptr) {
        vague(gauche, droite, n, nbActives, d);
    } else {
        filtrerOrdreSimple(gauche, n, 0, nbActives);
        if (droite != nullptr)
            filtrerOrdreSimple(droite, n, 1, nbActives);
    }
    remettreAZeroNonFinis(0, nbActives);
    if (droite != nullptr)
        remettreAZeroNonFinis(1, nbActives);
}

void BancCloches::filtrerOrdreSimple(float* x, int n, int canal, int nbActives)
{
    for (int i = 0; i < nbActives; ++i) {
        const size_t b = idx(i);
        double s1 = d.etats1[b].canal[canal];
        double s2 = d.etats2[b].canal[canal];
        for (int t = 1; t <= n; ++t) {
            const Cloche c = d.enRampe[b] ? clocheEnRampe(d.clochesDebut[b], d.cloches[b], d.tangentes[b], t, n)
                                          : d.cloches[b];
            x[t - 1] = static_cast<float>(avancerCloche(static_cast<double>(x[t - 1]), s1, s2, c));
        }
        d.etats1[b].canal[canal] = s1;
        d.etats2[b].canal[canal] = s2;
    }
}

// Un état infini ou non numérique ne se résorberait jamais : la cloche repart de zéro, sans
// toucher aux autres. Après le bloc entier plutôt qu'après chaque cloche : les états d'une
// cloche ne servent qu'à elle, le résultat est le même.
void BancCloches::remettreAZeroNonFinis(int canal, int nbActives)
{
    for (int b = 0; b < nbActives; ++b)
        if (!std::isfinite(etat1(canal, b)) || !std::isfinite(etat2(canal, b)))
            forcerEtats(canal, b, 0.0, 0.0);
}

} // namespace talve
