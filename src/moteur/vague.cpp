#include "moteur/vague.h"

#include <algorithm>
#include <iterator>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TALVE_PAIRES_SSE2 1
#endif

namespace talve {

namespace {

// Doubles par valeur : le tampon d'un canal en a un par échantillon, le tampon stéréo deux.
template <class V>
constexpr int voies = 1;

double charger(const double* p, double) { return *p; }
void ranger(double* p, double v) { *p = v; }
// Chaque cloche rend un float : la suivante doit lire exactement ce float.
double arrondirFloat(double v) { return static_cast<double>(static_cast<float>(v)); }

#ifdef TALVE_PAIRES_SSE2
// Deux récurrences indépendantes (gauche et droite, ou deux échantillons d'une rampe) par instruction.
struct Paire {
    __m128d v;
};
Paire operator+(Paire a, Paire b) { return {_mm_add_pd(a.v, b.v)}; }
Paire operator-(Paire a, Paire b) { return {_mm_sub_pd(a.v, b.v)}; }
Paire operator*(Paire a, Paire b) { return {_mm_mul_pd(a.v, b.v)}; }
Paire operator/(Paire a, Paire b) { return {_mm_div_pd(a.v, b.v)}; }
Paire partout(double v) { return {_mm_set1_pd(v)}; }
Paire charger(const double* p, Paire) { return {_mm_load_pd(p)}; }
void ranger(double* p, Paire v) { _mm_store_pd(p, v.v); }
Paire arrondirFloat(Paire v) { return {_mm_cvtps_pd(_mm_cvtpd_ps(v.v))}; }
template <>
constexpr int voies<Paire> = 2;
#endif

// Les n coefficients d'une rampe (échantillons 1..n), exactement ceux de clocheEnRampe, rangés
// tous les `pas` éléments.
void preparerRampe(const Cloche& d, const Cloche& c, double g, int n, CoefficientsDiffuses* sortie, int pas)
{
    int t = 1;
#ifdef TALVE_PAIRES_SSE2
    // Deux échantillons à la fois, opération pour opération comme clocheEnRampe.
    const double pasK = (c.k - d.k) / n, pasM = (c.m1 - d.m1) / n;
    for (; t + 1 < n; t += 2) {
        const Paire temps{_mm_set_pd(t + 1, t)};
        const auto a = contreReactions(partout(g), partout(d.k) + temps * partout(pasK), partout(1.0));
        const Paire valeurs[] = {a.a1, a.a2, a.a3, partout(d.m1) + temps * partout(pasM)};
        CoefficientsDiffuses& premier = sortie[(t - 1) * pas];
        CoefficientsDiffuses& second = sortie[t * pas];
        double* destinations[][2] = {{premier.a1, second.a1}, {premier.a2, second.a2},
                                     {premier.a3, second.a3}, {premier.m1, second.m1}};
        for (size_t i = 0; i < std::size(valeurs); ++i) {
            ranger(destinations[i][0], {_mm_unpacklo_pd(valeurs[i].v, valeurs[i].v)});
            ranger(destinations[i][1], {_mm_unpackhi_pd(valeurs[i].v, valeurs[i].v)});
        }
    }
#endif
    for (; t <= n; ++t)
        sortie[(t - 1) * pas] = diffuser(clocheEnRampe(d, c, g, t, n));
}

template <class V>
struct Coefficients {
    V a1, a2, a3, m1;
};

template <class V>
Coefficients<V> chargerCoefficients(const CoefficientsDiffuses& c)
{
    return {charger(c.a1, V{}), charger(c.a2, V{}), charger(c.a3, V{}), charger(c.m1, V{})};
}

// Hors rampe : les mêmes coefficients pour tout le bloc.
struct CoefficientsFixes {
    const CoefficientsDiffuses* fixes;
    const CoefficientsDiffuses& operator()(int g, int) const { return fixes[g]; }
};

// En rampe : une table [échantillon][cloche du groupe].
template <int G>
struct CoefficientsEnRampe {
    const CoefficientsDiffuses* rampes;
    const CoefficientsDiffuses& operator()(int g, int t) const { return rampes[t * G + g]; }
};

// G cloches voisines en vague : à l'étape k, la cloche g du groupe traite l'échantillon k − g,
// que la cloche g − 1 a écrit à l'étape précédente ; les G récurrences d'une étape sont
// indépendantes. Au milieu du bloc (étapes G − 1 à n − 1) toutes les cloches travaillent, sans test.
template <class V, int G, class Adresses>
void groupe(double* x, int n, EtatsCloche* etats1, EtatsCloche* etats2, int canal, Adresses coefficients)
{
    V s1[G], s2[G];
    for (int g = 0; g < G; ++g) {
        s1[g] = charger(etats1[g].canal + canal, V{});
        s2[g] = charger(etats2[g].canal + canal, V{});
    }
    const auto avancer = [&](int g, int t) {
        double* echantillon = x + t * voies<V>;
        const V y = avancerCloche(charger(echantillon, V{}), s1[g], s2[g], chargerCoefficients<V>(coefficients(g, t)));
        ranger(echantillon, arrondirFloat(y));
    };
    const auto etapeAuBord = [&](int k) {
#pragma GCC unroll 16
        for (int g = 0; g < G; ++g)
            if (k - g >= 0 && k - g < n)
                avancer(g, k - g);
    };

    int k = 0;
    for (; k < G - 1; ++k)
        etapeAuBord(k);
    const int finMilieu = std::max(n, G - 1);
    for (; k < finMilieu; ++k) {
#pragma GCC unroll 16
        for (int g = 0; g < G; ++g)
            avancer(g, k - g);
    }
    // Jusqu'à n + G − 1, écrit ainsi pour que le compilateur voie que rien ne déborde.
    for (; k < finMilieu + std::min(n, G - 1); ++k)
        etapeAuBord(k);
    for (int g = 0; g < G; ++g) {
        ranger(etats1[g].canal + canal, s1[g]);
        ranger(etats2[g].canal + canal, s2[g]);
    }
}

template <class V, int G>
void groupeDepuis(double* x, int n, DonneesBanc& banc, int premiere, int canal)
{
    const auto b = static_cast<size_t>(premiere);
    EtatsCloche* etats1 = &banc.etats1[b];
    EtatsCloche* etats2 = &banc.etats2[b];
    if (std::none_of(&banc.enRampe[b], &banc.enRampe[b] + G, [](bool r) { return r; })) {
        groupe<V, G>(x, n, etats1, etats2, canal, CoefficientsFixes{&banc.fixes[b]});
        return;
    }
    // Les coefficients d'une rampe servent aux deux canaux : calculés une fois par bloc.
    CoefficientsDiffuses* table = banc.rampesGroupe.data();
    for (size_t g = 0; g < static_cast<size_t>(G); ++g) {
        if (banc.enRampe[b + g])
            preparerRampe(banc.clochesDebut[b + g], banc.cloches[b + g], banc.tangentes[b + g], n, table + g, G);
        else
            for (int t = 0; t < n; ++t)
                table[static_cast<size_t>(t * G) + g] = banc.fixes[b + g];
    }
    groupe<V, G>(x, n, etats1, etats2, canal, CoefficientsEnRampe<G>{table});
}

// Le dernier groupe, plus petit : sa taille devient une constante de compilation.
template <class V, int G>
void groupeFinal(double* x, int n, DonneesBanc& banc, int premiere, int taille, int canal)
{
    if constexpr (G > 0) {
        if (taille == G)
            groupeDepuis<V, G>(x, n, banc, premiere, canal);
        else
            groupeFinal<V, G - 1>(x, n, banc, premiere, taille, canal);
    }
}

template <class V>
void vague(double* x, int n, int nbActives, DonneesBanc& banc, int canal)
{
    int b = 0;
    for (; b + clochesParGroupe <= nbActives; b += clochesParGroupe)
        groupeDepuis<V, clochesParGroupe>(x, n, banc, b, canal);
    groupeFinal<V, clochesParGroupe - 1>(x, n, banc, b, nbActives - b, canal);
}

void vagueCanal(float* x, int n, int nbActives, DonneesBanc& banc, int canal)
{
    double tampon[tailleBloc];
    std::copy(x, x + n, tampon);
    vague<double>(tampon, n, nbActives, banc, canal);
    std::copy(tampon, tampon + n, x);
}

void vagueStereo(float* gauche, float* droite, int n, int nbActives, DonneesBanc& banc)
{
#ifdef TALVE_PAIRES_SSE2
    alignas(16) double tampon[nbCanaux * tailleBloc];
    for (int t = 0; t < n; ++t)
        ranger(tampon + nbCanaux * t, {_mm_set_pd(droite[t], gauche[t])});
    vague<Paire>(tampon, n, nbActives, banc, 0);
    for (int t = 0; t < n; ++t) {
        const __m128 f = _mm_cvtpd_ps(charger(tampon + nbCanaux * t, Paire{}).v);
        _mm_store_ss(gauche + t, f);
        _mm_store_ss(droite + t, _mm_shuffle_ps(f, f, 1));
    }
#else
    vagueCanal(gauche, n, nbActives, banc, 0);
    vagueCanal(droite, n, nbActives, banc, 1);
#endif
}

void filtrer(float* gauche, float* droite, int n, int nbActives, DonneesBanc& banc)
{
    if (droite != nullptr)
        vagueStereo(gauche, droite, n, nbActives, banc);
    else
        vagueCanal(gauche, n, nbActives, banc, 0);
}

} // namespace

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

const Vague vagueSse2 = filtrer;

} // namespace talve
