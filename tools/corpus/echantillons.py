"""Des sources faites d'enregistrements que des paquets Debian livrent : échantillons de banques de sons
séquencés ou transposés, boucles, voix de vrais comédiens mises bout à bout, extraits de vraie musique."""
import array
import os
import subprocess

import parties
import rendu

SONIC_PI = "/usr/share/sonic-pi/samples"
LMMS = "/usr/share/lmms/samples"
FRETSONFIRE = "/usr/share/games/fretsonfire/data/songs"
FILLETS = "/usr/share/games/fillets-ng/sound"


def _flottants(commande):
    brut = subprocess.run(commande, check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
    return array.array("f", brut)


def _ecrire(tampon, sortie):
    brut = sortie + ".f32"
    with open(brut, "wb") as f:
        tampon.tofile(f)
    rendu.lancer([*rendu.SOX, "-t", "f32", "-r", str(rendu.FREQUENCE), "-c", "2", brut, sortie])
    os.remove(brut)


def _transpose(fichier, demitons, duree):
    """L'échantillon transposé (par changement de vitesse, comme un échantillonneur), coupé à duree s."""
    ratio = 2 ** (demitons / 12)
    return _flottants([*rendu.SOX, fichier, "-t", "f32", "-r", str(rendu.FREQUENCE), "-c", "2", "-",
                       "speed", f"{ratio:.6f}", "trim", "0", f"{duree:.4f}", "fade", "t", "0.005", "-0",
                       "0.03"])


def _poser(tampon, son, instant, gain):
    debut = 2 * int(instant * rendu.FREQUENCE)
    for i in range(debut, min(len(tampon), debut + len(son))):
        tampon[i] += gain * son[i - debut]


def _ecart(hauteur, reference):
    """L'intervalle le plus court de la référence à la hauteur, dans -5..+6 demi-tons."""
    return (hauteur - reference + 5) % 12 - 5


def ligne_transposee(fichier, reference, suite, rythme, tempo, jouees, secondes, sortie, rng):
    """Une ligne de basse jouée par un seul échantillon (hauteur MIDI reference) transposé note à note."""
    tampon = array.array("f", bytes(4 * 2 * int(secondes * rendu.FREQUENCE)))
    noire = 60.0 / tempo
    pas = parties.MESURE / len(rythme)
    memoire = {}
    for numero, joue in enumerate(jouees):
        if not joue:
            continue
        racine = parties.SUITES[suite][numero % 4][0]
        for i, lettre in enumerate(rythme):
            if lettre != "x":
                continue
            hauteur = racine + rng.choice([0, 0, 0, 7, 12])
            ecart = _ecart(hauteur, reference)
            if ecart not in memoire:
                memoire[ecart] = _transpose(fichier, ecart, pas * noire * 0.95)
            _poser(tampon, memoire[ecart], (numero * parties.MESURE + i * pas) * noire, rng.uniform(0.8, 1.0))
    _ecrire(tampon, sortie)


def accords_tenus(fichier, reference, suite, tempo, jouees, secondes, sortie):
    """Une nappe : chaque accord de la suite tenu une mesure, ses trois notes par le même échantillon."""
    tampon = array.array("f", bytes(4 * 2 * int(secondes * rendu.FREQUENCE)))
    mesure = parties.MESURE * 60.0 / tempo
    memoire = {}
    for numero, joue in enumerate(jouees):
        if not joue:
            continue
        for note in parties.SUITES[suite][numero % 4][1]:
            ecart = _ecart(note, reference)
            if ecart not in memoire:
                memoire[ecart] = _transpose(fichier, ecart, mesure * 1.1)
            _poser(tampon, memoire[ecart], numero * mesure, 0.4)
    _ecrire(tampon, sortie)


def boucle(fichiers, secondes, sortie):
    """Les fichiers joués l'un après l'autre, en boucle, jusqu'à remplir la durée."""
    duree = sum(float(subprocess.run(["soxi", "-D", f], check=True, capture_output=True, text=True).stdout)
                for f in fichiers)
    tours = int(secondes / max(duree, 0.1)) + 1
    rendu.lancer([*rendu.SOX, *(fichiers * tours), "-r", str(rendu.FREQUENCE), "-c", "2", sortie])


def enchainer(fichiers, silences, dossier, sortie):
    """Des répliques mises bout à bout, chacune suivie de son silence, comme une prise de voix."""
    morceaux = []
    for i, (fichier, silence) in enumerate(zip(fichiers, silences)):
        pose = os.path.join(dossier, f"replique{i}.wav")
        rendu.lancer([*rendu.SOX, fichier, "-r", str(rendu.FREQUENCE), "-c", "1", pose, "pad", "0", str(silence)])
        morceaux.append(pose)
    rendu.lancer([*rendu.SOX, *morceaux, sortie])


def extrait(fichiers, debut, secondes, dossier, sortie):
    """Un passage d'un morceau produit ; plusieurs fichiers (les pistes d'un même morceau) sont sommés."""
    if len(fichiers) == 1:
        rendu.lancer([*rendu.SOX, fichiers[0], "-r", str(rendu.FREQUENCE), "-c", "2", sortie, "trim", str(debut),
                      str(secondes + 1)])
        return
    coupes = []
    for i, f in enumerate(fichiers):
        coupe = os.path.join(dossier, f"piste{i}.wav")
        rendu.lancer([*rendu.SOX, f, "-r", str(rendu.FREQUENCE), "-c", "2", coupe, "trim", str(debut),
                      str(secondes + 1)])
        coupes.append(coupe)
    rendu.lancer([*rendu.SOX, "-m", *coupes, sortie])
