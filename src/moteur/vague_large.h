#pragma once
// Ordre rapide en registres larges. Un registre tient P cloches voisines, gauche puis droite (en
// mono, autant de cloches que de doubles). La cloche i d'un registre traite l'échantillon t − i
// quand la première traite t, et chaque registre reçoit, décalé d'une cloche, ce que le registre
// précédent a rendu au pas d'avant : tout le banc avance en une seule vague, aucune cloche
// n'attend la précédente. La vague traverse la tranche d'un seul tenant : une cloche change de
// coefficients au pas où elle passe d'un bloc au suivant, et seuls les bords de la tranche ont
// des cloches à l'arrêt, dont les états ne bougent pas.
// Quand des cloches glissent, les coefficients de chaque pas viennent d'une table de tailleBloc
// pas, [coefficient][pas][cloche], remplie avant chaque fenêtre de tailleBloc pas.
// Chaque récurrence garde les opérations de l'ordre simple dans le même ordre, sans contraction
// en FMA, et chaque cloche lit le float que la précédente a écrit : les bits sont les siens.
//
// Inclus seulement par les fichiers compilés pour un jeu d'instructions : tout ici dépend de
// leur type local T, pour que rien d'inline compilé avec ces instructions ne serve ailleurs.
#include <immintrin.h>

#include "moteur/donnees_banc.h"

namespace talve {

// Un float par canal, en tête d'un registre de 4, et retour.
template <class T>
__m128 lireFloats(const float* p)
{
    if constexpr (T::canaux == 2)
        return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
    else
        return _mm_load_ss(p);
}

template <class T>
void ecrireFloats(float* p, __m128 f)
{
    if constexpr (T::canaux == 2)
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(f));
    else
        _mm_store_ss(p, f);
}

// T fournit : V (paquet de T::largeur doubles, + − × /), T::canaux, Masque, Index, et
//   charger, ranger, partout ; diffuser (P doubles, répétés sur chaque canal) ;
//   arrondirFloat ; decaler(courant, precedent) : chaque cloche prend la sortie de la cloche
//   d'avant, la première celle de la dernière cloche du précédent ; decalerEntree(courant,
//   echantillon) : la première prend l'échantillon (un float par canal) ; masque(un bit par
//   double) ; auMoins(a, b) : le masque de a ≥ b ; garder(ancien, nouveau, masque) : nouveau là
//   où le masque est mis ; indexSortie(q) et extraire(v, index, destination) : en floats, les
//   doubles de la cloche q de chaque canal.
template <class T, int R>
class VagueLarge {
public:
    VagueLarge(int n, int nbActives, DonneesBanc& banc)
        : n(n), nbActives(nbActives), nbBlocs((n + tailleBloc - 1) / tailleBloc), nbPas(n + nbActives - 1), banc(banc)
    {
    }

    // Faux, sans rien écrire, si un état finit non fini.
    bool filtrer(float* gauche, float* droite)
    {
        chargerEtats();
        preparerEntree(gauche, droite);
        if (!banc.rampeDansTranche) {
            copierFixes();
            parcourir(0, nbPas, 0);
        } else {
            preparerTable();
            for (int debut = 0; debut < nbPas; debut += tailleBloc) {
                tabulerFenetre(debut / tailleBloc);
                parcourir(debut, debut + tailleBloc < nbPas ? debut + tailleBloc : nbPas, clochesAlignees);
            }
        }
        if (!etatsFinis())
            return false;
        rangerEtats();
        rendreSorties(gauche, droite);
        return true;
    }

private:
    using V = typename T::V;
    static constexpr int largeur = T::largeur;
    static constexpr int canaux = T::canaux;
    static constexpr int P = largeur / canaux; // cloches par registre
    // Les cloches des registres, et celles de la table, arrondies à des paquets entiers.
    static constexpr int cloches = R * P;
    static constexpr int clochesTable = (cloches + largeur - 1) / largeur * largeur;
    static constexpr int pasCoefficient = tailleBloc * clochesAlignees;
    static_assert(clochesTable <= clochesAlignees, "trop de cloches");
    static_assert(pasCoefficient * nbCoefficients <= std::tuple_size<decltype(DonneesBanc::rampesLarges)>::value,
                  "table des rampes trop courte");

    struct Coefficients {
        V a1, a2, a3, m1;
    };

    // Ce qu'une cloche fait dans un bloc : départ et pas de k et de m1, ceux de clocheEnRampe. Une
    // cloche qui ne glisse pas a un pas nul : la formule rend alors sa cloche telle quelle, au bit
    // près.
    enum Parametre { debutK, pasK, debutM, pasM, nbParametres };
    using Parametres = double[nbParametres][clochesAlignees];

    struct Trajet {
        V debutK, pasK, debutM, pasM;
    };

    double* table() { return banc.rampesLarges.data(); }

    void chargerEtats()
    {
        for (int r = 0; r < R; ++r)
            for (int canal = 0; canal < canaux; ++canal)
                for (int i = 0; i < P; ++i) {
                    const int b = P * r + i;
                    const bool reelle = b < nbActives;
                    etats1[r][canal * P + i] = reelle ? banc.etats1[static_cast<size_t>(b)].canal[canal] : 0.0;
                    etats2[r][canal * P + i] = reelle ? banc.etats2[static_cast<size_t>(b)].canal[canal] : 0.0;
                    sorties[r][canal * P + i] = 0.0;
                }
    }

    bool etatsFinis() const
    {
        for (int b = 0; b < nbActives; ++b)
            for (int canal = 0; canal < canaux; ++canal) {
                const int voie = canal * P + b % P;
                // v − v vaut 0 pour un nombre fini, NaN sinon.
                const double e1 = etats1[b / P][voie], e2 = etats2[b / P][voie];
                if (!(e1 - e1 == 0.0 && e2 - e2 == 0.0))
                    return false;
            }
        return true;
    }

    void rangerEtats()
    {
        for (int b = 0; b < nbActives; ++b)
            for (int canal = 0; canal < canaux; ++canal) {
                banc.etats1[static_cast<size_t>(b)].canal[canal] = etats1[b / P][canal * P + b % P];
                banc.etats2[static_cast<size_t>(b)].canal[canal] = etats2[b / P][canal * P + b % P];
            }
    }

    // Au pas k, la première cloche prend l'échantillon k ; passé n, des zéros que seules des
    // cloches à l'arrêt liront.
    void preparerEntree(const float* gauche, const float* droite)
    {
        float* entree = banc.entreeVague.data();
        for (int k = 0; k < nbPas; ++k) {
            entree[canaux * k] = k < n ? gauche[k] : 0.0f;
            if (canaux == 2)
                entree[canaux * k + 1] = k < n ? droite[k] : 0.0f;
        }
    }

    // L'échantillon t sort de la dernière cloche au pas t + nbActives − 1.
    void rendreSorties(float* gauche, float* droite) const
    {
        const float* sortie = banc.sortieVague.data() + canaux * (nbActives - 1);
        for (int t = 0; t < n; ++t) {
            gauche[t] = sortie[canaux * t];
            if (canaux == 2)
                droite[t] = sortie[canaux * t + 1];
        }
    }

    // Sans rampe dans la tranche : une seule ligne, les cloches visées, lue à chaque pas.
    void copierFixes()
    {
        for (int j = 0; j < clochesTable; ++j) {
            const Cloche c = j < nbActives ? banc.cloches[static_cast<size_t>(j)] : Cloche{};
            const double valeurs[nbCoefficients] = {c.a1, c.a2, c.a3, c.m1};
            for (int k = 0; k < nbCoefficients; ++k)
                table()[k * pasCoefficient + j] = valeurs[k];
        }
    }

    int borner(int bloc) const { return bloc < 0 ? 0 : bloc < nbBlocs ? bloc : nbBlocs - 1; }
    int longueurBloc(int bloc) const { return bloc == nbBlocs - 1 ? n - bloc * tailleBloc : tailleBloc; }
    const Cloche& cloche(int ligne, int j) const
    {
        return banc.clochesTranche[static_cast<size_t>(ligne)][static_cast<size_t>(j)];
    }

    void noterBloc(int bloc, Parametres& p) const
    {
        const int duree = longueurBloc(bloc);
        for (int j = 0; j < clochesTable; ++j) {
            const bool reelle = j < nbActives;
            const Cloche fin = reelle ? cloche(bloc + 1, j) : Cloche{};
            const bool glisse = reelle && banc.enRampeTranche[static_cast<size_t>(bloc)][static_cast<size_t>(j)];
            const Cloche& debut = glisse ? cloche(bloc, j) : fin;
            p[debutK][j] = debut.k;
            p[pasK][j] = glisse ? (fin.k - debut.k) / duree : 0.0;
            p[debutM][j] = debut.m1;
            p[pasM][j] = glisse ? (fin.m1 - debut.m1) / duree : 0.0;
        }
    }

    Trajet trajet(const Parametres& p, int q) const
    {
        return {T::charger(p[debutK] + q), T::charger(p[pasK] + q), T::charger(p[debutM] + q),
                T::charger(p[pasM] + q)};
    }

    void preparerTable()
    {
        for (int j = 0; j < clochesTable; ++j) {
            tangentes[j] = j < nbActives ? banc.tangentes[static_cast<size_t>(j)] : 0.0;
            numeros[j] = j;
        }
        // Un bloc d'avant la tranche, que seules des cloches à l'arrêt liraient.
        noterBloc(0, parametres[1]);
    }

    // Les coefficients des pas de la fenêtre w, avec les trajets des blocs w − 1 et w : celui de
    // w est noté ici, celui de w − 1 l'a été pour la fenêtre d'avant, tour à tour dans les deux
    // tables.
    void tabulerFenetre(int w)
    {
        blocAvant = blocCourant;
        blocCourant = borner(w);
        noterBloc(blocCourant, parametres[w % 2]);
        courant = &parametres[w % 2];
        avant = &parametres[(w + 1) % 2];
        for (int ligne = 0; ligne < tailleBloc; ++ligne)
            tabulerLigne(ligne);
    }

    // Les coefficients du pas local ρ. La cloche j y traite l'échantillon d'indice u = ρ − j + 1
    // du bloc de la fenêtre si ρ ≥ j, sinon u = ρ − j + 1 + tailleBloc du bloc d'avant.
    void tabulerLigne(int rho)
    {
        const V pas = T::partout(rho), un = T::partout(1.0), avantDecalage = T::partout(tailleBloc + 1);
        double* ligne = table() + rho * clochesAlignees;
        for (int q = 0; q < clochesTable; q += largeur) {
            const V j = T::charger(numeros + q);
            const auto dansCourant = T::auMoins(pas, j);
            const Trajet a = trajet(*avant, q), c = trajet(*courant, q);
            const V u = pas - j + T::garder(avantDecalage, un, dansCourant);
            const auto contre = contreReactions(
                T::charger(tangentes + q),
                T::garder(a.debutK, c.debutK, dansCourant) + u * T::garder(a.pasK, c.pasK, dansCourant), un);
            const V valeurs[nbCoefficients] = {
                contre.a1, contre.a2, contre.a3,
                T::garder(a.debutM, c.debutM, dansCourant) + u * T::garder(a.pasM, c.pasM, dansCourant)};
            for (int k = 0; k < nbCoefficients; ++k)
                T::ranger(ligne + k * pasCoefficient + q, valeurs[k]);
        }
        // Le dernier échantillon d'un bloc tourne exactement sur la cloche visée : dans cette
        // ligne, au plus une cloche finit le bloc d'avant, au plus une celui de la fenêtre.
        const int finAvant = rho + tailleBloc + 1 - longueurBloc(blocAvant);
        const int finCourant = rho + 1 - longueurBloc(blocCourant);
        finir(ligne, blocAvant, finAvant, finAvant > rho && finAvant < nbActives);
        finir(ligne, blocCourant, finCourant, finCourant >= 0 && finCourant < nbActives);
    }

    void finir(double* ligne, int bloc, int j, bool dansLaTable)
    {
        if (!dansLaTable)
            return;
        const Cloche& c = cloche(bloc + 1, j);
        const double valeurs[nbCoefficients] = {c.a1, c.a2, c.a3, c.m1};
        for (int k = 0; k < nbCoefficients; ++k)
            ligne[k * pasCoefficient + j] = valeurs[k];
    }

    // Cloches toutes au travail de P·R − 1 à n − 1 : sans masque ; avant et après, celles qui ne
    // sont pas encore entrées dans la tranche ou en sont déjà sorties gardent leurs états.
    void parcourir(int debut, int fin, int pasLigne)
    {
        const int a = debut > P * R - 1 ? debut : fin < P * R - 1 ? fin : P * R - 1;
        const int b = a > n ? a : fin < n ? fin : n;
        const double* lignes = table();
        avancer<true>(debut, a, lignes, pasLigne);
        avancer<false>(a, b, lignes + (a - debut) * pasLigne, pasLigne);
        avancer<true>(b, fin, lignes + (b - debut) * pasLigne, pasLigne);
    }

    // Les cloches du registre au travail au pas k : l'échantillon k − P·r − i est dans la tranche.
    unsigned clochesAuTravail(int k, int r) const
    {
        const int d = k - P * r;
        unsigned bits = 0;
        for (int i = 0; i < P; ++i)
            if (d - i >= 0 && d - i < n)
                bits |= 1u << i;
        return bits;
    }

    template <bool bord>
    void avancer(int debut, int fin, const double* lignes, int pasLigne)
    {
        V s1[R], s2[R], y[R];
        for (int r = 0; r < R; ++r) {
            s1[r] = T::charger(etats1[r]);
            s2[r] = T::charger(etats2[r]);
            y[r] = T::charger(sorties[r]);
        }
        const auto index = T::indexSortie(nbActives - 1 - P * (R - 1));
        const float* entree = banc.entreeVague.data();
        float* sortie = banc.sortieVague.data();
        for (int k = debut; k < fin; ++k, lignes += pasLigne) {
            V nouveaux[R];
#pragma GCC unroll 16
            for (int r = 0; r < R; ++r) {
                nouveaux[r] = y[r];
                unsigned travail = 0;
                if constexpr (bord) {
                    // Au bord, un registre dont aucune cloche ne travaille n'est pas calculé.
                    travail = clochesAuTravail(k, r);
                    if (travail == 0)
                        continue;
                }
                const V x = r == 0 ? T::decalerEntree(y[0], entree + canaux * k)
                                   : T::decaler(y[r], y[r > 0 ? r - 1 : 0]);
                const double* c = lignes + P * r;
                const Coefficients coefficients{T::diffuser(c), T::diffuser(c + pasCoefficient),
                                                T::diffuser(c + 2 * pasCoefficient),
                                                T::diffuser(c + 3 * pasCoefficient)};
                V e1 = s1[r], e2 = s2[r];
                nouveaux[r] = T::arrondirFloat(avancerCloche(x, e1, e2, coefficients));
                if constexpr (bord) {
                    const auto m = T::masque(canaux == 2 ? travail | travail << P : travail);
                    s1[r] = T::garder(s1[r], e1, m);
                    s2[r] = T::garder(s2[r], e2, m);
                } else {
                    s1[r] = e1;
                    s2[r] = e2;
                }
            }
            for (int r = 0; r < R; ++r)
                y[r] = nouveaux[r];
            T::extraire(y[R - 1], index, sortie + canaux * k);
        }
        for (int r = 0; r < R; ++r) {
            T::ranger(etats1[r], s1[r]);
            T::ranger(etats2[r], s2[r]);
            T::ranger(sorties[r], y[r]);
        }
    }

    const int n;
    const int nbActives;
    const int nbBlocs;
    const int nbPas;
    DonneesBanc& banc;
    alignas(64) double etats1[R][largeur];
    alignas(64) double etats2[R][largeur];
    alignas(64) double sorties[R][largeur]; // sortie de chaque registre au dernier pas
    // Les trajets des blocs de la fenêtre et du précédent, tour à tour ; les tangentes et les
    // numéros des cloches.
    alignas(64) Parametres parametres[2];
    const Parametres* courant = nullptr;
    const Parametres* avant = nullptr;
    int blocCourant = 0;
    int blocAvant = 0;
    alignas(64) double tangentes[clochesAlignees];
    alignas(64) double numeros[clochesAlignees];
};

// R registres suffisent pour nbActives : le plus petit nombre, fixé à la compilation.
template <class T, int R>
bool vagueLarge(float* gauche, float* droite, int n, int nbActives, DonneesBanc& banc)
{
    constexpr int P = T::largeur / T::canaux;
    if constexpr (R > 1) {
        if (nbActives <= P * (R - 1))
            return vagueLarge<T, R - 1>(gauche, droite, n, nbActives, banc);
    }
    if (nbActives == 0)
        return true;
    return VagueLarge<T, R>(n, nbActives, banc).filtrer(gauche, droite);
}

// Le point d'entrée d'un jeu d'instructions, stéréo et mono. Des types, non un modèle de modèle :
// l'instance reste propre au fichier qui la compile.
template <class Stereo, class Mono>
bool filtrerLarge(float* gauche, float* droite, int n, int nbActives, DonneesBanc& banc)
{
    if (droite != nullptr)
        return vagueLarge<Stereo, clochesAlignees / Stereo::cloches>(gauche, droite, n, nbActives, banc);
    return vagueLarge<Mono, clochesAlignees / Mono::cloches>(gauche, nullptr, n, nbActives, banc);
}

} // namespace talve
