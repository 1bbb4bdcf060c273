#pragma once
// Ordre rapide en registres larges. Un registre tient P bandes voisines, gauche puis droite (en
// mono, autant de bandes que de doubles). La bande i d'un registre traite l'échantillon t − i
// quand la première traite t, et chaque registre reçoit, décalé d'une bande, ce que le registre
// précédent a rendu au pas d'avant : tout le banc avance en une seule vague, aucune cloche
// n'attend la précédente. La vague traverse la tranche d'un seul tenant : une bande change de
// coefficients au pas où elle passe d'un bloc au suivant, et seuls le premier et le dernier
// blocs d'une tranche ont des bandes à l'arrêt, dont les états ne bougent pas.
// Chaque récurrence garde les opérations de l'ordre simple dans le même ordre, sans contraction
// en FMA, et chaque bande lit le float que la précédente a écrit : les bits sont les siens.
//
// Inclus seulement par les fichiers compilés pour un jeu d'instructions : tout ici dépend de
// leur type local T, pour que rien d'inline compilé avec ces instructions ne serve ailleurs.
#include "moteur/donnees_banc.h"

namespace talve {

// T fournit : V (paquet de T::largeur doubles, + − × /), T::canaux, Masque, Index, et
//   charger, ranger, partout ; diffuser (P doubles, répétés sur chaque canal) ;
//   arrondirFloat ; decaler(courant, precedent) : chaque bande prend la sortie de la bande
//   d'avant, la première celle de la dernière bande du précédent ; decalerEntree(courant,
//   echantillon) : la première prend l'échantillon (un double par canal) ; masque(un bit par
//   double) ; inferieur(a, b) : le masque de a < b ; garder(ancien, nouveau, masque) : nouveau
//   là où le masque est mis ; indexSortie(q) et extraire(v, index, destination) : les doubles de
//   la bande q de chaque canal.
template <class T, int R>
class VagueLarge {
public:
    VagueLarge(int n, int nbBandes, DonneesBanc& banc)
        : n(n), nbBandes(nbBandes), nbBlocs((n + tailleBloc - 1) / tailleBloc), nbPas(n + nbBandes - 1), banc(banc)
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
            for (int debut = 0; debut < nbPas; debut += tailleBloc) {
                tabulerFenetre(debut / tailleBloc);
                parcourir(debut, debut + tailleBloc < nbPas ? debut + tailleBloc : nbPas, P);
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
    static constexpr int P = largeur / canaux; // bandes par registre
    // Table des coefficients : [coefficient][registre][pas de la fenêtre][bande du registre].
    static constexpr int pasRegistre = tailleBloc * P;
    static constexpr int pasCoefficient = bandesAlignees * tailleBloc;
    static_assert(R * P <= bandesAlignees, "trop de registres");
    static_assert(pasCoefficient * nbCoefficients <= static_cast<int>(DonneesBanc{}.rampesLarges.size()),
                  "table des rampes trop courte");

    struct Coefficients {
        V a1, a2, a3, m1;
    };

    // Ce que la bande j fait dans le bloc `bloc` : k et m1 au départ et leur pas par échantillon,
    // ceux de clocheEnRampe. Une bande qui ne glisse pas a un pas nul : la formule rend alors sa
    // cloche telle quelle, au bit près.
    struct Trajet {
        double debutK, pasK, debutM, pasM;
    };
    static constexpr int nbTrajets = 4;

    int blocBorne(int bloc) const { return bloc < 0 ? 0 : bloc < nbBlocs ? bloc : nbBlocs - 1; }
    int longueurBloc(int bloc) const { return bloc == nbBlocs - 1 ? n - bloc * tailleBloc : tailleBloc; }
    const Cloche& finDuBloc(int bloc, int j) const
    {
        return banc.clochesTranche[static_cast<size_t>(bloc) + 1][static_cast<size_t>(j)];
    }
    bool glisse(int bloc, int j) const
    {
        return banc.enRampeTranche[static_cast<size_t>(bloc)][static_cast<size_t>(j)];
    }

    Trajet trajet(int bloc, int j) const
    {
        const Cloche& fin = finDuBloc(bloc, j);
        if (!glisse(bloc, j))
            return {fin.k, 0.0, fin.m1, 0.0};
        const Cloche& debut = banc.clochesTranche[static_cast<size_t>(bloc)][static_cast<size_t>(j)];
        const int longueur = longueurBloc(bloc);
        return {debut.k, (fin.k - debut.k) / longueur, debut.m1, (fin.m1 - debut.m1) / longueur};
    }

    void chargerEtats()
    {
        for (int r = 0; r < R; ++r)
            for (int canal = 0; canal < canaux; ++canal)
                for (int i = 0; i < P; ++i) {
                    const int b = P * r + i;
                    const bool reelle = b < nbBandes;
                    etats1[r][canal * P + i] = reelle ? banc.etats1[static_cast<size_t>(b)].canal[canal] : 0.0;
                    etats2[r][canal * P + i] = reelle ? banc.etats2[static_cast<size_t>(b)].canal[canal] : 0.0;
                    sorties[r][canal * P + i] = 0.0;
                }
    }

    bool etatsFinis() const
    {
        for (int b = 0; b < nbBandes; ++b)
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
        for (int b = 0; b < nbBandes; ++b)
            for (int canal = 0; canal < canaux; ++canal) {
                banc.etats1[static_cast<size_t>(b)].canal[canal] = etats1[b / P][canal * P + b % P];
                banc.etats2[static_cast<size_t>(b)].canal[canal] = etats2[b / P][canal * P + b % P];
            }
    }

    // Au pas k, la première bande prend l'échantillon k ; passé n, des zéros que seules des
    // bandes à l'arrêt liront.
    void preparerEntree(const float* gauche, const float* droite)
    {
        double* entree = banc.entreeVague.data();
        for (int k = 0; k < nbPas; ++k) {
            entree[canaux * k] = k < n ? gauche[k] : 0.0;
            if (canaux == 2)
                entree[canaux * k + 1] = k < n ? droite[k] : 0.0;
        }
    }

    // L'échantillon t sort de la dernière bande au pas t + nbBandes − 1.
    void rendreSorties(float* gauche, float* droite) const
    {
        const double* sortie = banc.sortieVague.data() + canaux * (nbBandes - 1);
        for (int t = 0; t < n; ++t) {
            gauche[t] = static_cast<float>(sortie[canaux * t]);
            if (canaux == 2)
                droite[t] = static_cast<float>(sortie[canaux * t + 1]);
        }
    }

    double* table() { return banc.rampesLarges.data(); }

    // Sans rampe dans la tranche : une seule ligne par registre, lue à chaque pas.
    void copierFixes()
    {
        for (int c = 0; c < nbCoefficients; ++c)
            for (int b = 0; b < R * P; ++b)
                table()[c * pasCoefficient + (b / P) * pasRegistre + b % P] =
                    banc.colonnes[static_cast<size_t>(c)][static_cast<size_t>(b)];
    }

    // Les trajets des bandes dans le bloc (borné à la tranche), une fois par bloc : chaque
    // fenêtre lit ceux de son bloc et du précédent.
    void noterTrajets(int bloc, double (&trajets)[nbTrajets][bandesAlignees], bool (&rampes)[bandesAlignees]) const
    {
        for (int j = 0; j < R * P; ++j) {
            const bool reelle = j < nbBandes;
            const Trajet t = reelle ? trajet(bloc, j) : Trajet{0.0, 0.0, 0.0, 0.0};
            const double valeurs[nbTrajets] = {t.debutK, t.pasK, t.debutM, t.pasM};
            for (int v = 0; v < nbTrajets; ++v)
                trajets[v][j] = valeurs[v];
            rampes[j] = reelle && glisse(bloc, j);
        }
    }

    // Les coefficients des pas [tailleBloc·f, tailleBloc·(f + 1)) : au pas local ρ, la bande j
    // traite l'échantillon d'indice ρ − j + 1 dans le bloc f s'il est positif, sinon celui
    // d'indice ρ − j + 1 + tailleBloc dans le bloc f − 1.
    void tabulerFenetre(int f)
    {
        const int courant = f % 2;
        if (f == 0)
            noterTrajets(0, trajets[1], rampes[1]);
        if (f == 0 || blocBorne(f) != blocBorne(f - 1))
            noterTrajets(blocBorne(f), trajets[courant], rampes[courant]);
        else
            for (int v = 0; v < nbTrajets; ++v)
                for (int j = 0; j < R * P; ++j) {
                    trajets[courant][v][j] = trajets[1 - courant][v][j];
                    rampes[courant][j] = rampes[1 - courant][j];
                }
        for (int r = 0; r < R; ++r) {
            bool rampe = false;
            for (int j = P * r; j < P * r + P; ++j)
                rampe = rampe || rampes[0][j] || rampes[1][j];
            double* lignes = table() + r * pasRegistre;
            if (rampe)
                tabulerRampe(lignes, r, trajets[courant], trajets[1 - courant]);
            else
                tabulerFixe(lignes, r, f);
        }
        finirRampes(f);
    }

    void tabulerRampe(double* lignes, int r, const double (&courant)[nbTrajets][bandesAlignees],
                      const double (&avant)[nbTrajets][bandesAlignees])
    {
        alignas(64) double pas0[largeur], tangente[P], bande[P];
        // Un paquet couvre `canaux` pas locaux consécutifs.
        for (int l = 0; l < largeur; ++l)
            pas0[l] = l / P;
        for (int i = 0; i < P; ++i) {
            const int j = P * r + i;
            bande[i] = j;
            tangente[i] = j < nbBandes ? banc.tangentes[static_cast<size_t>(j)] : 0.0;
        }
        const V g = T::diffuser(tangente), j = T::diffuser(bande), un = T::partout(1.0);
        const V blocEntier = T::partout(tailleBloc), avance = T::partout(canaux);
        V parcours[nbTrajets][2];
        for (int v = 0; v < nbTrajets; ++v) {
            parcours[v][0] = T::diffuser(&courant[v][P * r]);
            parcours[v][1] = T::diffuser(&avant[v][P * r]);
        }
        V rho = T::charger(pas0);
        for (int ligne = 0; ligne < tailleBloc; ligne += canaux) {
            const auto dansAvant = T::inferieur(rho, j);
            const V u0 = rho - j + un;
            const V u = T::garder(u0, u0 + blocEntier, dansAvant);
            V t[nbTrajets];
            for (int v = 0; v < nbTrajets; ++v)
                t[v] = T::garder(parcours[v][0], parcours[v][1], dansAvant);
            const auto a = contreReactions(g, t[0] + u * t[1], un);
            const V valeurs[nbCoefficients] = {a.a1, a.a2, a.a3, t[2] + u * t[3]};
            for (int c = 0; c < nbCoefficients; ++c)
                T::ranger(lignes + c * pasCoefficient + ligne * P, valeurs[c]);
            rho = rho + avance;
        }
    }

    // Aucune bande du registre ne glisse dans les blocs f − 1 et f : leurs cloches sont les mêmes.
    void tabulerFixe(double* lignes, int r, int f)
    {
        const int bloc = blocBorne(f);
        alignas(64) double valeurs[nbCoefficients][P];
        for (int i = 0; i < P; ++i) {
            const int j = P * r + i;
            const Cloche c = j < nbBandes ? finDuBloc(bloc, j) : Cloche{};
            const double coefficients[nbCoefficients] = {c.a1, c.a2, c.a3, c.m1};
            for (int k = 0; k < nbCoefficients; ++k)
                valeurs[k][i] = coefficients[k];
        }
        for (int k = 0; k < nbCoefficients; ++k) {
            const V ligne = T::diffuser(valeurs[k]);
            for (int l = 0; l < tailleBloc; l += canaux)
                T::ranger(lignes + k * pasCoefficient + l * P, ligne);
        }
    }

    // Le dernier échantillon d'un bloc tourne exactement sur la cloche visée.
    void finirRampes(int f)
    {
        for (int j = 0; j < nbBandes; ++j)
            for (int bloc = f - 1; bloc <= f; ++bloc) {
                const int ligne = bloc * tailleBloc + longueurBloc(bloc) - 1 + j - f * tailleBloc;
                if (bloc < 0 || bloc >= nbBlocs || ligne < 0 || ligne >= tailleBloc || !glisse(bloc, j))
                    continue;
                const Cloche& c = finDuBloc(bloc, j);
                const double valeurs[nbCoefficients] = {c.a1, c.a2, c.a3, c.m1};
                for (int k = 0; k < nbCoefficients; ++k)
                    table()[k * pasCoefficient + (j / P) * pasRegistre + ligne * P + j % P] = valeurs[k];
            }
    }

    // Bandes toutes au travail de P·R − 1 à n − 1 : sans masque ; avant et après, celles qui ne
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

    // Les bandes du registre au travail au pas k : l'échantillon k − P·r − i est dans la tranche.
    typename T::Masque masqueAuPas(int k, int r) const
    {
        const int d = k - P * r;
        unsigned bits = 0;
        for (int i = 0; i < P; ++i)
            if (d - i >= 0 && d - i < n)
                bits |= 1u << i;
        return T::masque(canaux == 2 ? bits | bits << P : bits);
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
        const auto index = T::indexSortie(nbBandes - 1 - P * (R - 1));
        const double* entree = banc.entreeVague.data();
        double* sortie = banc.sortieVague.data();
        for (int k = debut; k < fin; ++k, lignes += pasLigne) {
            V nouveaux[R];
#pragma GCC unroll 16
            for (int r = 0; r < R; ++r) {
                const V x = r == 0 ? T::decalerEntree(y[0], entree + canaux * k)
                                   : T::decaler(y[r], y[r > 0 ? r - 1 : 0]);
                const double* c = lignes + r * pasRegistre;
                const Coefficients coefficients{T::diffuser(c), T::diffuser(c + pasCoefficient),
                                                T::diffuser(c + 2 * pasCoefficient),
                                                T::diffuser(c + 3 * pasCoefficient)};
                V e1 = s1[r], e2 = s2[r];
                nouveaux[r] = T::arrondirFloat(avancerCloche(x, e1, e2, coefficients));
                if constexpr (bord) {
                    const auto m = masqueAuPas(k, r);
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
    const int nbBandes;
    const int nbBlocs;
    const int nbPas;
    DonneesBanc& banc;
    // Trajets (debutK, pasK, debutM, pasM) du bloc de la fenêtre et du précédent, tour à tour.
    alignas(64) double trajets[2][nbTrajets][bandesAlignees];
    bool rampes[2][bandesAlignees];
    alignas(64) double etats1[R][largeur];
    alignas(64) double etats2[R][largeur];
    alignas(64) double sorties[R][largeur]; // sortie de chaque registre au dernier pas
};

// R registres suffisent pour nbBandes : le plus petit nombre, fixé à la compilation.
template <class T, int R>
bool vagueLarge(float* gauche, float* droite, int n, int nbBandes, DonneesBanc& banc)
{
    constexpr int P = T::largeur / T::canaux;
    if constexpr (R > 1) {
        if (nbBandes <= P * (R - 1))
            return vagueLarge<T, R - 1>(gauche, droite, n, nbBandes, banc);
    }
    if (nbBandes == 0)
        return true;
    return VagueLarge<T, R>(n, nbBandes, banc).filtrer(gauche, droite);
}

} // namespace talve
