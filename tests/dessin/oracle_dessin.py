#!/usr/bin/env python3
# Seconde mise en œuvre, indépendante et lente, du dessin de la correction, de l'ajustement des cloches et
# de la table de compensation. CTest la lance avant les tests du dessin, dont OracleDessin.* compare le C++
# à ce qu'elle écrit : python3 oracle_dessin.py SORTIE
#
# Sortie : une valeur par ligne, « clé valeur » (spectre.12 -23.5, kick.zoneBas 4, voix.gains.7 -7.07…).
# Tout est calculé en double ; seules les valeurs que le C++ range en float sont arrondies en float ici.
import math
import struct
import sys
from dataclasses import dataclass
from typing import NamedTuple, Optional

# Grille d'analyse : des bandes au sixième d'octave depuis 20 Hz, sur laquelle le bruit rose se lit plat.
NB_BANDES = 61
BANDES_PAR_OCTAVE = 6
PREMIERE_BANDE = 20.0  # Hz

# Sous ce seuil une bande n'a pas de puissance ; le lissage l'écrit alors à NIVEAU_ABSENT.
SEUIL_ABSENT = -190.0
NIVEAU_ABSENT = -200.0

# Lissage en puissance sur trois bandes : le centre pèse autant que ses deux voisines ensemble.
POIDS_CENTRE = 0.5
POIDS_VOISIN = 0.25

# Au-delà de 0,42 × fs le spectre mesuré n'est plus fiable : la zone n'y est pas cherchée.
LIMITE_RECHERCHE = 0.42
# Un pic plus bas que ça n'est que du bruit numérique : rien à dessiner.
PIC_MINIMUM = -140.0
# Une bande à plus de 30 dB sous le pic ne prolonge pas la zone ; trois de suite la ferment.
PROFONDEUR_ZONE = 30.0
RATES_MAX = 3
# Poids de sonie nul à 21 dB sous le pic, plein 6 dB plus haut ; le cœur commence au demi-poids.
DEBUT_POIDS = 21.0
RAMPE_POIDS = 6.0
POIDS_COEUR = 0.5
# Zone ou cœur plus étroits (en bandes) : trop peu de spectre pour qu'une correction ait un sens.
LARGEUR_ZONE_MIN = 6
LARGEUR_COEUR_MIN = 4

# La ligne visée pivote autour de 1 kHz ; le rose étant plat sur la grille, elle monte de (pente + 3) dB/oct.
FREQUENCE_PIVOT = 1000.0  # Hz
PENTE_ROSE = -3.0  # dB/octave
# La tendance voit toute la zone, même les bandes de poids nul.
POIDS_TENDANCE_MIN = 0.05
# Une référence qui n'a rien là où la piste pèse ne place pas la ligne visée : la moyenne reste finie.
SOMME_POIDS_MIN = 1e-9

# La fondamentale d'un kick ou d'une basse, cherchée sous 200 Hz, n'est jamais creusée de plus de 1,5 dB.
LIMITE_FONDAMENTALE = 200.0  # Hz
VOISINAGE_FONDAMENTALE = 3  # bandes
COUPE_FONDAMENTALE_MAX = -1.5  # dB

# Hors de la plage pleine, le droit d'accentuer s'éteint en un tiers d'octave.
PENTE_SORTIE_PLAGE = 3.0
# Près du bruit de fond, accentuer ne ferait que le monter : rien à 9 dB au-dessus, plein à 15 dB.
MARGE_BRUIT_NULLE = 9.0
MARGE_BRUIT_PLEINE = 15.0
# Une accentuation ne remplit que la moitié du creux vu à un octave de chaque côté, 3 dB au plus,
# et garde 15 % de réserve.
VOISINAGE_CREUX = 6  # bandes
PART_CREUX = 0.5
ACCENTUATION_MAX = 3.0  # dB
RESERVE_ACCENTUATION = 0.85

# Force de la correction : 0,4 à confiance nulle, pleine à confiance 1.
FORCE_MIN = 0.4
FORCE_CONFIANCE = 0.6
# Aux bords de la zone, un tiers puis deux tiers de la correction : pas de marche au bord.
AMINCISSEMENT_BORDS = (1.0 / 3.0, 2.0 / 3.0)

# Bornes de la correction par bande ; le décalage neutre est cherché entre elles, par dichotomie.
CORRECTION_MIN = -9.0  # dB
CORRECTION_MAX = 6.0  # dB
ETAPES_DICHOTOMIE = 40

# Dernier lissage de la correction : gauche, centre, droite.
LISSAGE_FINAL = (0.15, 0.7, 0.15)

# La sonie ne compte que les bandes sous 0,49 × fs : au-delà, elles disparaissent à l'échantillonnage.
LIMITE_SONIE = 0.49

# Pondération K : plateau haut d'environ +4 dB vers 1,7 kHz, puis passe-haut vers 38 Hz (filtres analogiques).
PLATEAU_DB = 3.99984
EXPOSANT_PLATEAU = 0.4996
OMEGA_PLATEAU = 10568.129191116848  # rad/s
QUALITE_PLATEAU = 0.7071
OMEGA_PASSE_HAUT = 239.57785576275765  # rad/s
QUALITE_PASSE_HAUT = 0.5003

# Banc de cloches au tiers d'octave, la 17ᵉ (index 16) à 1 kHz ; seules celles sous 0,45 × fs servent.
NB_CLOCHES = 29
CLOCHE_1KHZ = 16
QUALITE_CLOCHE = 3.0
LIMITE_CLOCHES = 0.45
# Centre et fréquence lue ramenés sous Nyquist, où la transformée bilinéaire diverge.
LIMITE_CENTRE = 0.49
LIMITE_LECTURE = 0.4999

# Ajustement : grille au douzième d'octave depuis 20 Hz, sous min(0,45 × fs, 20 kHz).
POINTS_PAR_OCTAVE = 12
LIMITE_GRILLE_RELATIVE = 0.45
LIMITE_GRILLE = 20000.0  # Hz
ITERATIONS = 10
PAS_DERIVEE = 0.01  # dB
# Hors de la zone, une accentuation est punie le plus fort ; le reste y est tenu un peu plus que dedans.
POIDS_ZONE = 1.0
POIDS_ACCENT_HORS_ZONE = 8.0
POIDS_HORS_ZONE = 1.5
# λ tire les gains vers 0, μ amortit le pas ; les deux à l'échelle de la trace.
FACTEUR_LAMBDA = 0.002
FACTEUR_MU = 0.02
GAIN_MIN = -15.0  # dB
GAIN_MAX = 12.0  # dB

# Table de compensation : Amount de 0 à 2 par pas de 1/32.
PAS_COMPENSATION_PAR_UNITE = 32
NB_COMPENSATION = 65

# Sous ce module un pivot compte comme nul : l'inconnue vaut 0.
PIVOT_NEGLIGEABLE = 1e-12


def enFloat(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def frequenceBande(j):
    return PREMIERE_BANDE * 2 ** (j / BANDES_PAR_OCTAVE)


def frequenceCloche(k):
    return 1000.0 * 2 ** ((k - CLOCHE_1KHZ) / 3)


def present(niveau):
    return niveau > SEUIL_ABSENT


def borner(x, bas, haut):
    return min(haut, max(bas, x))


def enPuissance(db):
    return 10 ** (db / 10)


def lisser3(niveaux):
    lisse = []
    for j in range(NB_BANDES):
        somme = poids = 0.0
        for i in (j - 1, j, j + 1):
            if 0 <= i < NB_BANDES and present(niveaux[i]):
                w = POIDS_CENTRE if i == j else POIDS_VOISIN
                somme += w * enPuissance(niveaux[i])
                poids += w
        lisse.append(enFloat(10 * math.log10(somme / poids)) if somme > 0 else NIVEAU_ABSENT)
    return lisse


class LigneFamille(NamedTuple):
    bas: float  # Hz : la zone est cherchée entre bas et haut
    haut: float
    pleinBas: float  # Hz : plage où l'on a le droit d'accentuer pleinement
    pleinHaut: float
    detail: float  # part de l'écart détaillé dans la correction
    tendance: float  # part de la tendance lissée
    protegeFondamentale: bool


# Les familles des cas ci-dessous, par leur valeur de paramètre.
KICK, BASSE, VOIX, MIX = 1, 5, 6, 13
FAMILLES = {
    KICK: LigneFamille(30, 9000, 40, 5000, 0.6, 0.20, True),
    BASSE: LigneFamille(28, 6000, 35, 1500, 0.6, 0.25, True),
    VOIX: LigneFamille(90, 14000, 160, 4500, 1.0, 0.40, False),
    MIX: LigneFamille(30, 16000, 40, 12000, 0.8, 0.25, False),
}


def ponderationK(f):
    """Réponse en puissance des deux étages de la pondération K."""
    w = 2 * math.pi * f
    gain = 10 ** (PLATEAU_DB / 20)
    o1, o2 = OMEGA_PLATEAU, OMEGA_PASSE_HAUT
    plateau = (complex(o1 * o1 - gain * w * w, w * gain ** EXPOSANT_PLATEAU * o1 / QUALITE_PLATEAU)
               / complex(o1 * o1 - w * w, w * o1 / QUALITE_PLATEAU))
    passeHaut = -w * w / complex(o2 * o2 - w * w, w * o2 / QUALITE_PASSE_HAUT)
    return abs(plateau * passeHaut) ** 2


def puissancesK(spectre, fs):
    """Puissance pondérée K de chaque bande (0 pour une bande absente ou trop haute)."""
    return [ponderationK(frequenceBande(j)) * enPuissance(spectre[j])
            if present(spectre[j]) and frequenceBande(j) < LIMITE_SONIE * fs else 0.0
            for j in range(NB_BANDES)]


def variationSonie(puissances, variationDb):
    """Variation de sonie en dB quand la bande j change de variationDb(j) dB."""
    total = sum(puissances)
    if total <= 0:
        return 0.0
    somme = sum(p * enPuissance(variationDb(j)) for j, p in enumerate(puissances) if p > 0)
    return 10 * math.log10(somme / total)


def resoudre(a, b):
    """Gauss à pivot partiel ; une colonne sans pivot donne une inconnue nulle."""
    n = len(b)
    a = [ligne[:] for ligne in a]
    b = b[:]
    for c in range(n):
        pivot = max(range(c, n), key=lambda r: abs(a[r][c]))
        a[c], a[pivot] = a[pivot], a[c]
        b[c], b[pivot] = b[pivot], b[c]
        if abs(a[c][c]) < PIVOT_NEGLIGEABLE:
            continue
        for r in range(c + 1, n):
            facteur = a[r][c] / a[c][c]
            for k in range(c, n):
                a[r][k] -= facteur * a[c][k]
            b[r] -= facteur * b[c]
    x = [0.0] * n
    for c in reversed(range(n)):
        reste = b[c] - sum(a[c][k] * x[k] for k in range(c + 1, n))
        x[c] = reste / a[c][c] if abs(a[c][c]) > PIVOT_NEGLIGEABLE else 0.0
    return x


@dataclass
class Zone:
    bas: int
    haut: int
    poids: dict  # bande → poids de sonie
    coeurBas: int
    coeurHaut: int

    def bandes(self):
        return range(self.bas, self.haut + 1)


def zone(lisse, ligne, fs):
    """Zone utile autour du pic, ou None quand le spectre n'a rien d'exploitable."""
    haut = min(ligne.haut, LIMITE_RECHERCHE * fs)

    def examinable(j):
        return 0 <= j < NB_BANDES and ligne.bas <= frequenceBande(j) <= haut and present(lisse[j])

    candidates = [j for j in range(NB_BANDES) if examinable(j)]
    if not candidates:
        return None
    pic = max(candidates, key=lambda j: lisse[j])  # le premier des maxima
    if lisse[pic] < PIC_MINIMUM:
        return None
    plancher = lisse[pic] - PROFONDEUR_ZONE

    def bord(sens):
        retenue, rates, j = pic, 0, pic + sens
        while examinable(j):
            if lisse[j] > plancher:
                retenue, rates = j, 0
            else:
                rates += 1
                if rates == RATES_MAX:
                    break
            j += sens
        return retenue

    bas, haut = bord(-1), bord(+1)
    poids = {j: borner((lisse[j] - (lisse[pic] - DEBUT_POIDS)) / RAMPE_POIDS, 0.0, 1.0)
             for j in range(bas, haut + 1)}
    coeur = [j for j in poids if poids[j] >= POIDS_COEUR]
    return Zone(bas, haut, poids, coeur[0], coeur[-1])


def ecartALaPente(lisse, z, pente):
    """Écart du spectre à la ligne de la pente qui passe par sa moyenne pondérée."""
    montee = pente - PENTE_ROSE
    x = {j: math.log2(frequenceBande(j) / FREQUENCE_PIVOT) for j in z.bandes()}
    # Le pic, de poids 1, est dans la zone : la somme des poids n'est jamais nulle.
    niveau = sum(z.poids[j] * (lisse[j] - montee * x[j]) for j in z.bandes()) / sum(z.poids.values())
    return {j: lisse[j] - (niveau + montee * x[j]) for j in z.bandes()}


def ecartALaReference(lisse, z, reference):
    """Écart du spectre à la référence lissée placée à sa moyenne pondérée ; nul où la référence n'a rien."""
    forme = lisser3(reference)
    visables = [j for j in z.bandes() if present(forme[j])]
    poids = sum(z.poids[j] for j in visables)
    niveau = sum(z.poids[j] * (lisse[j] - forme[j]) for j in visables) / max(poids, SOMME_POIDS_MIN)
    return {j: lisse[j] - (niveau + forme[j]) if present(forme[j]) else 0.0 for j in z.bandes()}


def tendance(ecart, z):
    """Tendance quadratique de l'écart en log-fréquence (moindres carrés pondérés)."""
    x = {j: math.log2(frequenceBande(j) / FREQUENCE_PIVOT) for j in z.bandes()}
    poids = {j: z.poids[j] + POIDS_TENDANCE_MIN for j in z.bandes()}
    normale = [[sum(poids[j] * x[j] ** (r + c) for j in z.bandes()) for c in range(3)] for r in range(3)]
    secondMembre = [sum(poids[j] * x[j] ** r * ecart[j] for j in z.bandes()) for r in range(3)]
    c0, c1, c2 = resoudre(normale, secondMembre)
    return {j: c0 + c1 * x[j] + c2 * x[j] ** 2 for j in z.bandes()}


def protegerFondamentale(correction, lisse, z):
    sousLimite = [j for j in z.bandes() if frequenceBande(j) <= LIMITE_FONDAMENTALE]
    if not sousLimite:
        return
    fondamentale = max(sousLimite, key=lambda j: lisse[j])
    debut = max(z.bas, fondamentale - VOISINAGE_FONDAMENTALE)
    fin = min(z.haut, fondamentale + VOISINAGE_FONDAMENTALE)
    for j in range(debut, fin + 1):
        correction[j] = max(correction[j], COUPE_FONDAMENTALE_MAX)


def droitAccentuer(j, lisse, bruit, aBruit, plage, z):
    """Poids d'une accentuation en bande j : celui de sonie, réduit près du bruit et, si une plage pleine est
    donnée, hors de celle-ci."""
    f = frequenceBande(j)
    droit = z.poids[j]
    sorties = (math.log2(plage.pleinBas / f), math.log2(f / plage.pleinHaut)) if plage else ()
    for sortie in sorties:
        if sortie > 0:
            droit *= max(0.0, 1 - PENTE_SORTIE_PLAGE * sortie)
    if aBruit and present(bruit[j]):
        marge = lisse[j] - bruit[j]
        if marge < MARGE_BRUIT_PLEINE:
            droit *= max(0.0, (marge - MARGE_BRUIT_NULLE) / (MARGE_BRUIT_PLEINE - MARGE_BRUIT_NULLE))
    return droit


def profondeurCreux(j, lisse, z):
    """Part remplie du creux en j, vu des plus hautes bandes à un octave de chaque côté ; sans voisin
    d'un côté, pas de creux."""
    gauche = max((lisse[k] for k in range(max(z.bas, j - VOISINAGE_CREUX), j)), default=-math.inf)
    droite = max((lisse[k] for k in range(j + 1, min(z.haut, j + VOISINAGE_CREUX) + 1)), default=-math.inf)
    return max(0.0, min(gauche, droite) - lisse[j]) * PART_CREUX


def amincissement(j, z):
    distanceBord = min(j - z.bas, z.haut - j)
    return AMINCISSEMENT_BORDS[distanceBord] if distanceBord < len(AMINCISSEMENT_BORDS) else 1.0


def decalageNeutre(correction, montees, descentes, puissances):
    """Décalage y qui laisse la sonie K inchangée : les montées servent pour y > 0, les descentes sinon."""
    def niveaux(y):
        poids = montees if y > 0 else descentes
        return {j: borner(c + poids[j] * y, CORRECTION_MIN, CORRECTION_MAX) for j, c in correction.items()}

    def sonie(y):
        v = niveaux(y)
        return variationSonie(puissances, lambda j: v.get(j, 0.0))

    if sonie(CORRECTION_MAX) <= 0:
        y = CORRECTION_MAX
    elif sonie(CORRECTION_MIN) >= 0:
        y = CORRECTION_MIN
    else:
        bas, haut = CORRECTION_MIN, CORRECTION_MAX
        for _ in range(ETAPES_DICHOTOMIE):
            milieu = (bas + haut) / 2
            if sonie(milieu) > 0:
                haut = milieu
            else:
                bas = milieu
        y = (bas + haut) / 2
    return y, niveaux(y)


@dataclass
class Dessin:
    zone: Zone
    correction: list  # dB par bande, 0 hors de la zone
    decalage: float  # dB


def dessiner(spectre, bruit, aBruit, famille, confiance, pente, fs, reference=None) -> Optional[Dessin]:
    """Correction à 100 % d'Amount, vers la pente ou vers la référence donnée ; None quand le spectre n'a pas
    de zone exploitable."""
    ligne = FAMILLES[famille]
    lisse = lisser3(spectre)
    z = zone(lisse, ligne, fs)
    if z is None:
        return None
    if z.haut - z.bas < LARGEUR_ZONE_MIN or z.coeurHaut - z.coeurBas < LARGEUR_COEUR_MIN:
        z.coeurBas, z.coeurHaut = z.bas, z.haut
        return Dessin(z, [0.0] * NB_BANDES, 0.0)

    if reference is None:
        # Vers une pente : le détail et la tendance dans les parts de la famille, une accentuation ne fait que
        # combler un creux.
        ecart = ecartALaPente(lisse, z, pente)
        q = tendance(ecart, z)
        correction = {j: -(ligne.detail * (ecart[j] - q[j]) + ligne.tendance * q[j]) for j in z.bandes()}
    else:
        # Vers une référence : l'écart entier, et une accentuation réduite par son seul droit.
        correction = {j: -e for j, e in ecartALaReference(lisse, z, reference).items()}
    if ligne.protegeFondamentale:
        protegerFondamentale(correction, lisse, z)
    droit = {j: droitAccentuer(j, lisse, bruit, aBruit, ligne if reference is None else None, z) for j in z.bandes()}
    for j in z.bandes():
        if correction[j] > 0:
            if reference is None:
                accentuation = min(correction[j], profondeurCreux(j, lisse, z), ACCENTUATION_MAX)
                correction[j] = droit[j] * RESERVE_ACCENTUATION * accentuation
            else:
                correction[j] *= droit[j]

    force = FORCE_MIN + FORCE_CONFIANCE * borner(confiance, 0.0, 1.0)
    aminci = {j: amincissement(j, z) for j in z.bandes()}
    attenuee = {j: correction[j] * (force * aminci[j]) for j in z.bandes()}
    montees = {j: aminci[j] * droit[j] for j in z.bandes()}
    descentes = {j: aminci[j] * z.poids[j] for j in z.bandes()}
    y, v = decalageNeutre(attenuee, montees, descentes, puissancesK(spectre, fs))

    finale = [0.0] * NB_BANDES
    gauche, centre, droite = LISSAGE_FINAL
    for j in z.bandes():
        finale[j] = enFloat(gauche * v.get(j - 1, v[j]) + centre * v[j] + droite * v.get(j + 1, v[j]))
    return Dessin(z, finale, y)


def reponseCloche(fc, gainDb, fs, f):
    """Réponse en dB d'une cloche bilinéaire de Q fixe, lue à la fréquence f."""
    if gainDb == 0:
        return 0.0
    a = 10 ** (gainDb / 40)
    centre = math.tan(math.pi * min(fc, LIMITE_CENTRE * fs) / fs)
    w = math.tan(math.pi * min(f, LIMITE_LECTURE * fs) / fs) / centre
    reel = 1 - w * w
    return 20 * math.log10(math.hypot(reel, w * a / QUALITE_CLOCHE) / math.hypot(reel, w / (QUALITE_CLOCHE * a)))


def reponseBanc(gains, fs, f):
    return sum(reponseCloche(frequenceCloche(k), g, fs, f) for k, g in enumerate(gains))


def clochesUtiles(fs):
    n = 0
    while n < NB_CLOCHES and frequenceCloche(n) < LIMITE_CLOCHES * fs:
        n += 1
    return n


def interpoler(correction, f):
    """Correction interpolée linéairement entre les centres des bandes."""
    p = BANDES_PAR_OCTAVE * math.log2(f / PREMIERE_BANDE)
    i = borner(math.floor(p), 0, NB_BANDES - 2)
    t = borner(p - i, 0.0, 1.0)
    return correction[i] * (1 - t) + correction[i + 1] * t


def grilleAjustement(dessin, fs):
    """Points (fréquence, cible, dans la zone) ; la zone s'étend d'une demi-bande au-delà de ses centres."""
    limite = min(LIMITE_GRILLE_RELATIVE * fs, LIMITE_GRILLE)
    demiBande = 0.5 / BANDES_PAR_OCTAVE
    bas = PREMIERE_BANDE * 2 ** (dessin.zone.bas / BANDES_PAR_OCTAVE - demiBande)
    haut = PREMIERE_BANDE * 2 ** (dessin.zone.haut / BANDES_PAR_OCTAVE + demiBande)
    grille, m = [], 0
    while PREMIERE_BANDE * 2 ** (m / POINTS_PAR_OCTAVE) < limite:
        f = PREMIERE_BANDE * 2 ** (m / POINTS_PAR_OCTAVE)
        dedans = bas <= f <= haut
        grille.append((f, interpoler(dessin.correction, f) if dedans else 0.0, dedans))
        m += 1
    return grille


def pasLevenbergMarquardt(gains, grille, fs):
    n = len(gains)
    h = [[0.0] * n for _ in range(n)]
    b = [0.0] * n
    for f, cible, dedans in grille:
        reponses = [reponseCloche(frequenceCloche(k), gains[k], fs, f) for k in range(n)]
        reponse = sum(reponses)
        derivees = [(reponseCloche(frequenceCloche(k), gains[k] + PAS_DERIVEE, fs, f) - reponses[k]) / PAS_DERIVEE
                    for k in range(n)]
        poids = POIDS_ZONE if dedans else (POIDS_ACCENT_HORS_ZONE if reponse > 0 else POIDS_HORS_ZONE)
        for a in range(n):
            for c in range(n):
                h[a][c] += poids * derivees[a] * derivees[c]
            b[a] += poids * derivees[a] * (cible - reponse)
    trace = sum(h[k][k] for k in range(n))
    lam, mu = FACTEUR_LAMBDA * trace / n, FACTEUR_MU * trace / n
    for k in range(n):
        h[k][k] += lam + mu
        b[k] -= lam * gains[k]
    pas = resoudre(h, b)
    return [borner(g + d, GAIN_MIN, GAIN_MAX) for g, d in zip(gains, pas)]


def ajuster(dessin, fs):
    """Gains (float) des cloches ajustés sur la correction dessinée ; 0 au-delà des cloches utiles."""
    gains = [interpoler(dessin.correction, frequenceCloche(k)) for k in range(clochesUtiles(fs))]
    grille = grilleAjustement(dessin, fs)
    for _ in range(ITERATIONS):
        gains = pasLevenbergMarquardt(gains, grille, fs)
    return [enFloat(g) for g in gains] + [0.0] * (NB_CLOCHES - len(gains))


def tableCompensation(gains, spectre, fs):
    """Pour chaque Amount de la table, le gain en dB qui rend la sonie K du spectre corrigé."""
    puissances = puissancesK(spectre, fs)
    table = [0.0] * NB_COMPENSATION
    for k in range(1, NB_COMPENSATION):
        quantite = k / PAS_COMPENSATION_PAR_UNITE
        echelle = [g * quantite for g in gains]
        variation = variationSonie(puissances, lambda j: reponseBanc(echelle, fs, frequenceBande(j)))
        table[k] = enFloat(-variation)
    return table


# Les cas comparés au C++ : un spectre ondulé qui descend de 1,5 dB/oct, et un bruit de fond qui remonte
# vers 90 Hz, à quelques dB du spectre dans le grave.
def spectreReference():
    return [enFloat(-24 - 1.5 * math.log2(frequenceBande(j) / 1000) + 5 * math.sin(1.3 * j) + 3 * math.cos(0.45 * j))
            for j in range(NB_BANDES)]


def referenceVisee():
    """Le spectre d'une référence : plus clair que le spectre, d'autres bosses, rien au-dessus de 12 kHz."""
    return [enFloat(-31 + 1.5 * math.log2(frequenceBande(j) / 1000) + 4 * math.cos(0.7 * j))
            if frequenceBande(j) <= 12000 else NIVEAU_ABSENT for j in range(NB_BANDES)]


def bruitReference():
    return [enFloat(-70 + 45 * math.exp(-0.5 * ((math.log2(frequenceBande(j) / 1000) + 3.5) / 0.8) ** 2))
            for j in range(NB_BANDES)]


class Cas(NamedTuple):
    nom: str
    famille: int
    confiance: float
    pente: float  # dB/octave
    frequenceEchantillonnage: float
    aBruit: bool
    ajuste: bool  # aussi les gains des cloches et la table de compensation
    versReference: bool = False  # vise referenceVisee() au lieu de la pente


CAS = [
    Cas("kick", KICK, 0.45, -4.0, 48000.0, aBruit=True, ajuste=True),
    Cas("voix", VOIX, 1.0, -3.0, 44100.0, aBruit=False, ajuste=True),
    Cas("basse", BASSE, 0.65, -6.0, 48000.0, aBruit=True, ajuste=False),
    Cas("mix", MIX, 0.35, 0.0, 96000.0, aBruit=False, ajuste=False),
    Cas("mixReference", MIX, 0.9, -3.0, 48000.0, aBruit=True, ajuste=True, versReference=True),
    Cas("basseReference", BASSE, 1.0, -3.0, 44100.0, aBruit=True, ajuste=False, versReference=True),
]


def lignesDe(prefixe, valeurs):
    """« prefixe.i valeur » pour une liste, « prefixe.clé valeur » pour un dictionnaire."""
    paires = valeurs.items() if isinstance(valeurs, dict) else enumerate(valeurs)
    return [f"{prefixe}.{cle} {v!r}" for cle, v in paires]


def lignes():
    spectre, bruit, visee = spectreReference(), bruitReference(), referenceVisee()
    yield from lignesDe("spectre", spectre)
    yield from lignesDe("bruit", bruit)
    yield from lignesDe("referenceVisee", visee)
    for cas in CAS:
        fs = cas.frequenceEchantillonnage
        d = dessiner(spectre, bruit, cas.aBruit, cas.famille, cas.confiance, cas.pente, fs,
                     visee if cas.versReference else None)
        yield from lignesDe(cas.nom, dict(famille=cas.famille, confiance=cas.confiance, pente=cas.pente,
                                          frequenceEchantillonnage=fs, aBruit=int(cas.aBruit),
                                          versReference=int(cas.versReference),
                                          zoneBas=d.zone.bas, zoneHaut=d.zone.haut, coeurBas=d.zone.coeurBas,
                                          coeurHaut=d.zone.coeurHaut, decalage=d.decalage))
        yield from lignesDe(cas.nom + ".correction", d.correction)
        if cas.ajuste:
            gains = ajuster(d, fs)
            yield from lignesDe(cas.nom + ".gains", gains)
            yield from lignesDe(cas.nom + ".compensation", tableCompensation(gains, spectre, fs))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage : oracle_dessin.py SORTIE")
    texte = "\n".join(lignes()) + "\n"
    with open(sys.argv[1], "w", encoding="ascii") as sortie:
        sortie.write(texte)
