"""Le modèle de la reconnaissance par le son, appris et évalué en Python pur, avec l'arithmétique même du
plug-in (src/familles/modele_son.cpp, calcul_exact.h) : mêmes opérations dans le même ordre, exponentielle
faite des quatre opérations et de ldexp. Les scores d'ici et ceux du plug-in sont donc égaux au bit près.

Un discriminant linéaire : chaque famille a sa moyenne, toutes partagent une covariance, tirée vers
l'identité (les entrées sont centrées et réduites) pour qu'un petit corpus n'apprenne pas son bruit."""
import math

LN2 = 0.69314718055994530942
LOG2_E = 1.4426950408889634074


def exp2_exact(x):
    """La même que exp2Exact (calcul_exact.h), opération par opération."""
    if x < -1000.0:
        return 0.0
    entier = math.floor(x + 0.5)
    y = (x - entier) * LN2
    somme, terme = 1.0, 1.0
    for k in range(1, 15):
        terme = terme * y / k
        somme = somme + terme
    return math.ldexp(somme, int(entier))


class Modele:
    def __init__(self, familles, centre, echelle, poids, biais):
        self.familles = familles  # noms, dans l'ordre des lignes
        self.centre = centre
        self.echelle = echelle
        self.poids = poids
        self.biais = biais

    def scores(self, x):
        """Les mêmes que scoresDuSon (modele_son.cpp)."""
        z = [(x[d] - self.centre[d]) * self.echelle[d] for d in range(len(x))]
        resultat = []
        for k in range(len(self.familles)):
            somme = self.biais[k]
            for d in range(len(x)):
                somme = somme + self.poids[k][d] * z[d]
            resultat.append(somme)
        return resultat

    def probabilites(self, x, exclues=()):
        """Les mêmes que probabilitesDuSon : les familles exclues à 0, les autres de somme 1."""
        s = self.scores(x)
        possibles = [f not in exclues for f in self.familles]
        plus_fort = max(v for v, ok in zip(s, possibles) if ok)
        p = [exp2_exact(v - plus_fort) if ok else 0.0 for v, ok in zip(s, possibles)]
        total = 0.0
        for v, ok in zip(p, possibles):
            if ok:
                total = total + v
        return [v / total for v in p]


def _resoudre(a, b):
    """a · x = b par Gauss-Jordan à pivot partiel ; b est une liste de colonnes."""
    n = len(a)
    m = [ligne[:] + [col[i] for col in b] for i, ligne in enumerate(a)]
    for c in range(n):
        pivot = max(range(c, n), key=lambda i: abs(m[i][c]))
        m[c], m[pivot] = m[pivot], m[c]
        p = m[c][c]
        m[c] = [v / p for v in m[c]]
        for i in range(n):
            if i != c and m[i][c] != 0.0:
                f = m[i][c]
                m[i] = [v - f * w for v, w in zip(m[i], m[c])]
    return [[m[i][n + j] for i in range(n)] for j in range(len(b))]


def apprendre(exemples, familles, retrait=0.2, temperature=3.0):
    """exemples : (entrées, famille). Chaque famille pèse autant, quel que soit son nombre de fichiers.
    retrait : part d'identité mêlée à la covariance ; temperature : divise les scores (des probabilités
    moins tranchées, que l'évaluation tenue à l'écart mesure)."""
    n_entrees = len(exemples[0][0])
    par_famille = [[x for x, f in exemples if f == nom] for nom in familles]
    # Centre et échelle : sur les moyennes de famille, pour que le corpus ne penche vers aucune.
    centre, echelle = [], []
    for d in range(n_entrees):
        moyennes = [sum(x[d] for x in xs) / len(xs) for xs in par_famille]
        c = sum(moyennes) / len(moyennes)
        var = 0.0
        for xs in par_famille:
            var = var + sum((x[d] - c) * (x[d] - c) for x in xs) / len(xs)
        var = var / len(par_famille)
        centre.append(c)
        echelle.append(1.0 / math.sqrt(var) if var > 0.0 else 1.0)
    z = [[[(x[d] - centre[d]) * echelle[d] for d in range(n_entrees)] for x in xs] for xs in par_famille]
    mu = [[sum(v[d] for v in vs) / len(vs) for d in range(n_entrees)] for vs in z]
    cov = [[0.0] * n_entrees for _ in range(n_entrees)]
    for k, vs in enumerate(z):
        for v in vs:
            e = [v[d] - mu[k][d] for d in range(n_entrees)]
            for i in range(n_entrees):
                for j in range(n_entrees):
                    cov[i][j] += e[i] * e[j] / len(vs)
    for i in range(n_entrees):
        for j in range(n_entrees):
            cov[i][j] = (1.0 - retrait) * cov[i][j] / len(z) + (retrait if i == j else 0.0)
    w = _resoudre(cov, mu)  # Σ⁻¹ μ_k pour chaque famille
    facteur = LOG2_E / temperature
    poids = [[facteur * v for v in wk] for wk in w]
    biais = [-0.5 * facteur * sum(a * b for a, b in zip(wk, mk)) for wk, mk in zip(w, mu)]
    return Modele(familles, centre, echelle, poids, biais)
