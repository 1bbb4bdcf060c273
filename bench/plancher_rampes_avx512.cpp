// Ce fichier seul est compilé avec -mavx512f ; la mesure ne l'appelle que si le processeur l'offre.
#include "plancher_rampes.h"

#ifdef __AVX512F__
#include <cmath>

#include "moteur/avx512.h"
#include "moteur/cloche.h"
#include "moteur/donnees_banc.h"

namespace talve::plancher {

namespace {

// Les primitives de la vraie vague stéréo.
using T = Avx512<nbCanaux>;
constexpr int largeur = T::largeur;
constexpr int clochesParRegistre = T::bandes;
constexpr int voies = bandesAlignees;
constexpr int registres = voies / clochesParRegistre;
constexpr int lignes = tailleBloc;
constexpr int pasCoefficient = lignes * voies;

// Table [coefficient][ligne][voie], trajets par voie (début et pas de k, m1 et a1), tangentes.
struct Donnees {
    alignas(64) double table[nbCoefficients * pasCoefficient];
    alignas(64) double debutK[voies], pasK[voies], debutM[voies], pasM[voies], debutA[voies], pasA[voies];
    alignas(64) double tangentes[voies];
    alignas(64) float entree[nbCanaux * pasParTour];
    alignas(64) float sortie[nbCanaux * pasParTour];
    Cloche concues[voies];
};

Donnees preparer()
{
    Donnees d{};
    for (int j = 0; j < voies; ++j) {
        const double g = 0.02 + 0.025 * j; // des tangentes du grave à l'aigu
        const Cloche debut = concevoirCloche(g, 3.0), fin = concevoirCloche(g, -2.0);
        d.tangentes[j] = g;
        d.debutK[j] = debut.k;
        d.pasK[j] = (fin.k - debut.k) / lignes;
        d.debutM[j] = debut.m1;
        d.pasM[j] = (fin.m1 - debut.m1) / lignes;
        d.debutA[j] = debut.a1;
        d.pasA[j] = (fin.a1 - debut.a1) / lignes;
        for (int ligne = 0; ligne < lignes; ++ligne) {
            const double valeurs[] = {debut.a1, debut.a2, debut.a3, debut.m1};
            for (int c = 0; c < nbCoefficients; ++c)
                d.table[c * pasCoefficient + ligne * voies + j] = valeurs[c];
        }
    }
    for (int k = 0; k < nbCanaux * pasParTour; ++k)
        d.entree[k] = static_cast<float>(0.5 * std::sin(0.37 * k));
    return d;
}

// Préparées au premier appel seulement : aucune instruction AVX-512 avant que la mesure ait vu le processeur.
Donnees& donnees()
{
    static Donnees d = preparer();
    return d;
}

// Les coefficients de toutes les voies au pas ligne + 1 du bloc, rangés dans la ligne.
template <bool interpoles>
void tabuler(Donnees& d, int ligne)
{
    const Paquet t{_mm512_set1_pd(ligne + 1)}, un{_mm512_set1_pd(1.0)};
    double* cible = d.table + ligne * voies;
    for (int q = 0; q < voies; q += largeur) {
        const Paquet g = T::charger(d.tangentes + q);
        ContreReactions<Paquet> a;
        if constexpr (interpoles) {
            a.a1 = T::charger(d.debutA + q) + t * T::charger(d.pasA + q);
            a.a2 = g * a.a1;
            a.a3 = g * a.a2;
        } else {
            a = contreReactions(g, T::charger(d.debutK + q) + t * T::charger(d.pasK + q), un);
        }
        const Paquet m1 = T::charger(d.debutM + q) + t * T::charger(d.pasM + q);
        const Paquet valeurs[] = {a.a1, a.a2, a.a3, m1};
        for (int c = 0; c < nbCoefficients; ++c)
            T::ranger(cible + c * pasCoefficient + q, valeurs[c]);
    }
}

struct Coefficients {
    Paquet a1, a2, a3, m1;
};

// Un pas de la vague : chaque registre prend la sortie du précédent, décalée d'une bande (le premier
// l'échantillon), la fait passer dans ses cloches aux coefficients de la ligne, l'arrondit en float.
struct Vague {
    Paquet s1[registres], s2[registres], y[registres];

    void avancer(const double* ligne, const float* entree, float* sortie)
    {
        Paquet nouveaux[registres];
#pragma GCC unroll 8
        for (int r = 0; r < registres; ++r) {
            const Paquet x = r == 0 ? T::decalerEntree(y[0], entree) : T::decaler(y[r], y[r > 0 ? r - 1 : 0]);
            const double* c = ligne + clochesParRegistre * r;
            const Coefficients co{T::diffuser(c), T::diffuser(c + pasCoefficient), T::diffuser(c + 2 * pasCoefficient),
                                  T::diffuser(c + 3 * pasCoefficient)};
            nouveaux[r] = T::arrondirFloat(avancerCloche(x, s1[r], s2[r], co));
        }
        for (int r = 0; r < registres; ++r)
            y[r] = nouveaux[r];
        T::extraire(y[registres - 1], T::indexSortie(nbCloches - 1 - clochesParRegistre * (registres - 1)), sortie);
    }
};

// La cloche j conçue pour un gain neuf au pas k, comme quand elle glisse.
void concevoir(Donnees& d, int j, int k)
{
    const float gainDb = static_cast<float>(0.01 * (k % 997) - 5.0);
    d.concues[j] = clocheDAmplitude(d.tangentes[j], amplitudeCloche(gainDb));
}

template <Travail travail>
double parcourir()
{
    Donnees& d = donnees();
    Vague v;
    for (int r = 0; r < registres; ++r)
        v.s1[r] = v.s2[r] = v.y[r] = T::partout(0.0);
    for (int k = 0; k < pasParTour; ++k) {
        const int ligne = k % lignes;
        constexpr bool vague = travail == Travail::vague || travail == Travail::vagueEtCoefficients
                               || travail == Travail::vagueEtInterpoles;
        constexpr bool table = travail != Travail::vague && travail != Travail::conception;
        if constexpr (vague)
            v.avancer(d.table + ligne * voies, d.entree + nbCanaux * k, d.sortie + nbCanaux * k);
        if constexpr (table)
            tabuler<travail == Travail::vagueEtInterpoles>(d, ligne);
        if constexpr (travail == Travail::conception || travail == Travail::coefficientsEtConception) {
            if (ligne < nbCloches)
                concevoir(d, ligne, k);
        }
    }
    alignas(64) double somme[largeur];
    T::ranger(somme, v.s1[0] + v.s2[registres - 1]);
    return somme[0] + d.table[pasCoefficient - 1] + d.concues[0].a1;
}

} // namespace

bool compile() { return true; }

double avancer(Travail travail)
{
    switch (travail) {
    case Travail::vague: return parcourir<Travail::vague>();
    case Travail::coefficients: return parcourir<Travail::coefficients>();
    case Travail::vagueEtCoefficients: return parcourir<Travail::vagueEtCoefficients>();
    case Travail::vagueEtInterpoles: return parcourir<Travail::vagueEtInterpoles>();
    case Travail::conception: return parcourir<Travail::conception>();
    case Travail::coefficientsEtConception: return parcourir<Travail::coefficientsEtConception>();
    }
    return 0.0;
}

} // namespace talve::plancher

#else

namespace talve::plancher {
bool compile() { return false; }
double avancer(Travail) { return 0.0; }
} // namespace talve::plancher

#endif
