#include "moteur/banc_cloches.h"

#include <cmath>

namespace talve {

namespace {

CoefficientsDiffuses diffuser(const Cloche& c)
{
    CoefficientsDiffuses d;
    for (int canal = 0; canal < nbCanaux; ++canal) {
        d.a1[canal] = c.a1;
        d.a2[canal] = c.a2;
        d.a3[canal] = c.a3;
        d.m1[canal] = c.m1;
    }
    return d;
}

} // namespace

BancCloches::BancCloches(double frequenceEchantillonnage, Ordre o) : ordre(o)
{
    preparer(frequenceEchantillonnage);
}

void BancCloches::preparer(double frequenceEchantillonnage)
{
    for (int i = 0; i < nbCloches; ++i) {
        tangentes[idx(i)] = tangenteCloche(i, frequenceEchantillonnage);
        poserCloche(i, concevoirCloche(tangentes[idx(i)], gainsDb[idx(i)]));
    }
    reinitialiser();
}

void BancCloches::reinitialiser()
{
    for (int b = 0; b < nbCloches; ++b)
        for (int canal = 0; canal < nbCanaux; ++canal)
            forcerEtats(canal, b, 0.0, 0.0);
}

void BancCloches::forcerEtats(int canal, int bande, double s1, double s2)
{
    etats1[bande].canal[canal] = s1;
    etats2[bande].canal[canal] = s2;
}

void BancCloches::poserCloche(int bande, const Cloche& c)
{
    cloches[idx(bande)] = c;
    fixes[idx(bande)] = diffuser(c);
}

void BancCloches::viser(int bande, float gain)
{
    const size_t b = idx(bande);
    clochesDebut[b] = cloches[b];
    // Comparaison stricte dans les deux sens : un gain non numérique ne change rien.
    enRampe[b] = gain > gainsDb[b] || gain < gainsDb[b];
    if (enRampe[b]) {
        gainsDb[b] = gain;
        poserCloche(bande, concevoirCloche(tangentes[b], gain));
    }
}

void BancCloches::filtrer(float* gauche, float* droite, int n, int nbBandes)
{
    if (ordre == Ordre::rapide) {
        filtrerOrdreRapide(gauche, droite, n, nbBandes);
        return;
    }
    filtrerOrdreSimple(gauche, n, 0, nbBandes);
    if (droite != nullptr)
        filtrerOrdreSimple(droite, n, 1, nbBandes);
}

void BancCloches::filtrerOrdreSimple(float* x, int n, int canal, int nbBandes)
{
    for (int bande = 0; bande < nbBandes; ++bande) {
        const size_t b = idx(bande);
        double s1 = etats1[b].canal[canal];
        double s2 = etats2[b].canal[canal];
        for (int t = 1; t <= n; ++t) {
            const Cloche c = enRampe[b] ? clocheEnRampe(clochesDebut[b], cloches[b], tangentes[b], t, n)
                                        : cloches[b];
            x[t - 1] = static_cast<float>(avancerCloche(static_cast<double>(x[t - 1]), s1, s2, c));
        }
        etats1[b].canal[canal] = s1;
        etats2[b].canal[canal] = s2;
    }
    remettreAZeroNonFinis(canal, nbBandes);
}

void BancCloches::filtrerOrdreRapide(float* gauche, float* droite, int n, int nbBandes)
{
    preparerRampes(n, nbBandes);
    if (droite != nullptr) {
        vagueStereo(gauche, droite, n, nbBandes, etats1, etats2, sources.data());
        remettreAZeroNonFinis(1, nbBandes);
    } else {
        vagueMono(gauche, n, nbBandes, etats1, etats2, sources.data());
    }
    remettreAZeroNonFinis(0, nbBandes);
}

// Les coefficients d'une rampe sont les mêmes pour les deux canaux : calculés une fois par bloc.
void BancCloches::preparerRampes(int n, int nbBandes)
{
    for (int bande = 0; bande < nbBandes; ++bande) {
        const size_t b = idx(bande);
        if (!enRampe[b]) {
            sources[b] = {&fixes[b], 0};
            continue;
        }
        for (int t = 1; t <= n; ++t)
            rampes[b][idx(t - 1)] = diffuser(clocheEnRampe(clochesDebut[b], cloches[b], tangentes[b], t, n));
        sources[b] = {rampes[b].data(), 1};
    }
}

// Un état infini ou non numérique ne se résorberait jamais : la bande repart de zéro,
// sans toucher aux autres.
void BancCloches::remettreAZeroNonFinis(int canal, int nbBandes)
{
    for (int b = 0; b < nbBandes; ++b)
        if (!std::isfinite(etats1[b].canal[canal]) || !std::isfinite(etats2[b].canal[canal]))
            forcerEtats(canal, b, 0.0, 0.0);
}

} // namespace talve
