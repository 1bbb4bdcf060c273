"""Les instruments : banques General MIDI jouées par fluidsynth ou timidity, kits de Hydrogen séquencés ici,
synthèses vocales ; sox met tout au format, au niveau et à la longueur voulus."""
import array
import os
import subprocess

FREQUENCE = 48000

BANQUES = {
    "fluidr3": "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "timgm6mb": "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "musescore": "/usr/share/sounds/sf3/MuseScore_General.sf3",
    "opl3": "/usr/share/sounds/sf2/OPL-3_FM_128M.sf2",  # une puce FM imitée : rien d'échantillonné
    "csound": "/usr/share/sounds/sf2/sf_GMbank.sf2",
}
CONFIG_FREEPATS = "/etc/timidity/freepats.cfg"
KITS = "/usr/share/hydrogen/data/drumkits"
# sox en mode répétable : son tremblement (dither) tiré toujours de la même graine, le corpus au bit près.
SOX = ["sox", "-R"]


def lancer(commande, entree=None):
    subprocess.run(commande, check=True, input=entree, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def jouer_midi(fichier_midi, banque, sortie):
    """Le fichier MIDI joué par la banque ; freepats passe par timidity, les autres par fluidsynth."""
    if banque == "freepats":
        lancer(["timidity", "-c", CONFIG_FREEPATS, "-s", str(FREQUENCE), "-Ow", "-o", sortie, fichier_midi])
    else:
        lancer(["fluidsynth", "-ni", "-q", "-g", "0.6", "-r", str(FREQUENCE), "-F", sortie, BANQUES[banque],
                fichier_midi])


def _echantillons(chemin):
    """Un échantillon de kit en flottants stéréo entrelacés à la fréquence du corpus."""
    brut = subprocess.run([*SOX, chemin, "-t", "f32", "-r", str(FREQUENCE), "-c", "2", "-"], check=True,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
    return array.array("f", brut)


def jouer_kit(kit, coups, secondes, sortie):
    """coups : (instant en s, fichier du kit, gain linéaire) ; chaque échantillon sonne jusqu'à sa fin."""
    tampon = array.array("f", bytes(4 * 2 * int(secondes * FREQUENCE)))
    memoire = {}
    for instant, fichier, gain in coups:
        if fichier not in memoire:
            memoire[fichier] = _echantillons(os.path.join(KITS, kit, fichier))
        son = memoire[fichier]
        debut = 2 * int(instant * FREQUENCE)
        fin = min(len(tampon), debut + len(son))
        for i in range(debut, fin):
            tampon[i] += gain * son[i - debut]
    brut = sortie + ".f32"
    with open(brut, "wb") as f:
        tampon.tofile(f)
    lancer([*SOX, "-t", "f32", "-r", str(FREQUENCE), "-c", "2", brut, sortie])
    os.remove(brut)


def dire(moteur, voix, phrases, sortie, dossier, silences):
    """Les phrases dites une à une et mises bout à bout, chacune suivie de son silence."""
    morceaux = []
    for i, (phrase, silence) in enumerate(zip(phrases, silences)):
        brut = os.path.join(dossier, f"phrase{i}.wav")
        if moteur == "espeak":
            lancer(["espeak-ng", "-v", voix, "-s", "150", "-w", brut, phrase])
        elif moteur == "flite":
            lancer(["flite", "-voice", voix, "-t", phrase, "-o", brut])
        else:  # festival
            lancer(["text2wave", "-eval", f"(voice_{voix})", "-o", brut], entree=phrase.encode())
        pose = os.path.join(dossier, f"pose{i}.wav")
        lancer([*SOX, brut, "-r", str(FREQUENCE), "-c", "1", pose, "pad", "0", str(silence)])
        morceaux.append(pose)
    lancer([*SOX, *morceaux, sortie])


def mixer(pistes, sortie):
    """pistes : (fichier, gain en dB) ; chaque piste est d'abord mise à la même crête, comme au début d'un
    mixage, pour que les gains disent seuls l'équilibre."""
    commande = [*SOX, "-m"]
    for fichier, gain in pistes:
        egale = fichier + ".crete.wav"
        lancer([*SOX, fichier, "-r", str(FREQUENCE), "-c", "2", egale, "gain", "-n", "-1"])
        commande += ["-v", f"{10 ** (gain / 20):.4f}", egale]
    lancer(commande + [sortie])


def finir(entree, sortie, crete_db, secondes, debut_silence=0.0, effets=()):
    """Au format du corpus : 48 kHz, stéréo, 24 bits, à la longueur et à la crête voulues."""
    lancer([*SOX, entree, "-r", str(FREQUENCE), "-c", "2", "-b", "24", sortie, *effets,
            "pad", str(debut_silence), "0", "trim", "0", str(secondes), "gain", "-n", str(crete_db)])
