#include "moteur/banc_cloches.h"

#include <cmath>

#include "moteur/vague.h"

namespace talve {

BancCloches::BancCloches(double frequenceEchantillonnage, Ordre o) : ordre(o)
{
    preparer(frequenceEchantillonnage);
}

void BancCloches::preparer(double frequenceEchantillonnage)
{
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

void BancCloches::forcerEtats(int canal, int bande, double s1, double s2)
{
    d.etats1[idx(bande)].canal[canal] = s1;
    d.etats2[idx(bande)].canal[canal] = s2;
}

void BancCloches::poserCloche(int bande, const Cloche& c)
{
    d.cloches[idx(bande)] = c;
    d.fixes[idx(bande)] = diffuser(c);
}

void BancCloches::viser(int bande, float gain)
{
    const size_t b = idx(bande);
    d.clochesDebut[b] = d.cloches[b];
    // Comparaison stricte dans les deux sens : un gain non numérique ne change rien.
    d.enRampe[b] = gain > gainsDb[b] || gain < gainsDb[b];
    if (d.enRampe[b]) {
        gainsDb[b] = gain;
        poserCloche(bande, concevoirCloche(d.tangentes[b], gain));
    }
}

void BancCloches::filtrer(float* gauche, float* droite, int n, int nbBandes)
{
    if (ordre == Ordre::rapide) {
        if (droite != nullptr)
            vagueStereo(gauche, droite, n, nbBandes, d);
        else
            vagueMono(gauche, n, nbBandes, d);
    } else {
        filtrerOrdreSimple(gauche, n, 0, nbBandes);
        if (droite != nullptr)
            filtrerOrdreSimple(droite, n, 1, nbBandes);
    }
    remettreAZeroNonFinis(0, nbBandes);
    if (droite != nullptr)
        remettreAZeroNonFinis(1, nbBandes);
}

void BancCloches::filtrerOrdreSimple(float* x, int n, int canal, int nbBandes)
{
    for (int bande = 0; bande < nbBandes; ++bande) {
        const size_t b = idx(bande);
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

// Un état infini ou non numérique ne se résorberait jamais : la bande repart de zéro, sans
// toucher aux autres. Après le bloc entier plutôt qu'après chaque bande : les états d'une
// bande ne servent qu'à elle, le résultat est le même.
void BancCloches::remettreAZeroNonFinis(int canal, int nbBandes)
{
    for (int b = 0; b < nbBandes; ++b)
        if (!std::isfinite(etat1(canal, b)) || !std::isfinite(etat2(canal, b)))
            forcerEtats(canal, b, 0.0, 0.0);
}

} // namespace talve
