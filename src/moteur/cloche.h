#pragma once
// Une cloche : filtre à variables d'état intégré par trapèzes, réponse du prototype
// (s² + s·A/Q + 1) / (s² + s/(A·Q) + 1) avec Q = 3, déphasage minimal, sans latence.
#include "moteur/constantes_cloche.h"
#include "moteur/courbe.h"

namespace talve {

struct Cloche {
    double a1 = 1.0; // contre-réactions
    double a2 = 0.0;
    double a3 = 0.0;
    double m1 = 0.0; // poids de la sortie passe-bande ajoutée à l'entrée
    double k = 0.0;  // amortissement 1 / (Q·A)
};

// Tangente de la cloche i, son centre borné sous Nyquist pour que la tangente reste finie.
double tangenteCloche(int i, double frequenceEchantillonnage);

template <class V>
struct ContreReactions {
    V a1, a2, a3;
};

// Contre-réactions de l'amortissement k sur la tangente g ; V est un double ou un paquet de
// doubles, un vaut 1. Conception et rampes, dans tous les ordres, passent par ici : une rampe
// finit sur les coefficients conçus, au bit près.
template <class V>
inline ContreReactions<V> contreReactions(V g, V k, V un)
{
    const V a1 = un / (un + g * (g + k));
    const V a2 = g * a1;
    return {a1, a2, g * a2};
}

// La cloche d'amortissement k et de poids m1 sur la tangente g.
inline Cloche clocheAmortie(double g, double k, double m1)
{
    const ContreReactions<double> a = contreReactions(g, k, 1.0);
    return {a.a1, a.a2, a.a3, m1, k};
}

// A = 10^(G / 40) : A² est le gain au centre d'une cloche de G dB.
double amplitudeCloche(double gainDb);

// La cloche d'amplitude a sur la tangente g. En ligne : le banc enchaîne celles de toutes ses
// cloches une fois leurs amplitudes calculées, et leurs divisions se recouvrent.
inline Cloche clocheDAmplitude(double g, double a)
{
    const double k = 1.0 / (qualiteCloche * a);
    return clocheAmortie(g, k, k * (a * a - 1.0));
}

// La cloche de gain gainDb (dB au centre) sur la tangente g ; à 0 dB, m1 = 0 : identité exacte.
inline Cloche concevoirCloche(double g, double gainDb) { return clocheDAmplitude(g, amplitudeCloche(gainDb)); }

// Coefficients à l'échantillon t (1..n) d'une rampe de d vers c : k et m1 avancent d'un pas
// égal à chaque échantillon, le dernier tourne exactement sur c.
inline Cloche clocheEnRampe(const Cloche& d, const Cloche& c, double g, int t, int n)
{
    if (t == n)
        return c;
    return clocheAmortie(g, d.k + t * ((c.k - d.k) / n), d.m1 + t * ((c.m1 - d.m1) / n));
}

// Un échantillon à travers la cloche, états s1, s2 ; V est un double ou un paquet de doubles.
// L'ordre des opérations est celui de la référence : tout ordonnancement plus rapide doit le garder.
template <class V, class Coefficients>
inline V avancerCloche(V x, V& s1, V& s2, const Coefficients& c)
{
    const V w = x - s2;
    const V b = c.a1 * s1 + c.a2 * w;
    const V l = s2 + c.a2 * s1 + c.a3 * w;
    s1 = (b + b) - s1; // b + b vaut 2b exactement
    s2 = (l + l) - s2;
    return x + c.m1 * b;
}

} // namespace talve
