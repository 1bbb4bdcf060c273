"""Parties jouées par un musicien sage : grilles de batterie, lignes de basse, accords tenus, mélodies.

Une forme dit quelles mesures jouent ; une mesure muette laisse un trou, comme un pont ou un break."""

MESURE = 4  # noires

# Accords d'une suite : fondamentale (hauteur MIDI de la basse) et notes de l'accord au médium.
SUITES = {
    "la mineur": [(33, [57, 60, 64]), (29, [57, 60, 65]), (36, [55, 60, 64]), (31, [55, 59, 62])],
    "mi mineur": [(28, [55, 59, 64]), (36, [55, 60, 64]), (31, [55, 59, 62]), (38, [54, 57, 62])],
    "re majeur": [(38, [54, 57, 62]), (35, [54, 59, 62]), (31, [55, 59, 62]), (33, [57, 61, 64])],
    "fa majeur": [(29, [57, 60, 65]), (38, [57, 62, 65]), (34, [58, 62, 65]), (36, [55, 60, 64])],
}


def forme(motif, repetitions=1):
    """« 1111 0 11 » : 1 joue, 0 se tait ; les espaces ne servent qu'à lire."""
    return [c == "1" for c in motif.replace(" ", "")] * repetitions


def _force(rng, base, ecart=10):
    return base + rng.randint(-ecart, ecart)


def batterie(m, grille, jouees, rng, canal=9, pas_par_mesure=16):
    """grille : {note : "x...o..." } ; x fort, o moyen, g fantôme ; une lettre par pas."""
    forces = {"x": 112, "o": 88, "g": 45}
    duree_pas = MESURE / pas_par_mesure
    for numero, joue in enumerate(jouees):
        if not joue:
            continue
        for note, ligne in grille.items():
            for pas, lettre in enumerate(ligne):
                if lettre in forces:
                    debut = numero * MESURE + pas * duree_pas
                    m.note(canal, note, debut, duree_pas, _force(rng, forces[lettre], 8))


def basse(m, canal, suite, jouees, rng, rythme="x.x.x.xx", octave=0):
    """Fondamentale de l'accord de la mesure, avec la quinte ou l'octave de temps en temps."""
    pas = MESURE / len(rythme)
    for numero, joue in enumerate(jouees):
        if not joue:
            continue
        racine = SUITES[suite][numero % 4][0] + 12 * octave
        for i, lettre in enumerate(rythme):
            if lettre != "x":
                continue
            hauteur = racine + rng.choice([0, 0, 0, 7, 12])
            m.note(canal, hauteur, numero * MESURE + i * pas, pas * 0.9, _force(rng, 100))


def accords(m, canal, suite, jouees, rng, rythme="x...", octave=0, tenue=0.95):
    """Accords plaqués ; un rythme d'une lettre tient toute la mesure (nappe)."""
    pas = MESURE / len(rythme)
    for numero, joue in enumerate(jouees):
        if not joue:
            continue
        notes = [n + 12 * octave for n in SUITES[suite][numero % 4][1]]
        for i, lettre in enumerate(rythme):
            if lettre != "x":
                continue
            for n in notes:
                m.note(canal, n, numero * MESURE + i * pas, pas * tenue, _force(rng, 80, 6))


def melodie(m, canal, suite, jouees, rng, octave=1, notes_par_mesure=4):
    """Des notes de l'accord et leurs voisines, avec des silences de phrase."""
    pas = MESURE / notes_par_mesure
    for numero, joue in enumerate(jouees):
        if not joue:
            continue
        accord = [n + 12 * octave for n in SUITES[suite][numero % 4][1]]
        for i in range(notes_par_mesure):
            if rng.random() < 0.2:
                continue  # un souffle
            hauteur = rng.choice(accord) + rng.choice([0, 0, 2, -1])
            m.note(canal, hauteur, numero * MESURE + i * pas, pas * 0.85, _force(rng, 92))
