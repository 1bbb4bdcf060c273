"""Les fichiers du corpus : pour chacun, la famille qu'on attend, sa source et sa fabrication."""
import glob
import os
import random

import echantillons
import kits
import midi
import parties
import rendu
import textes

# Les paquets Debian de chaque source, pour n'installer que ce que le sous-ensemble demande.
PAQUETS_SOURCE = {
    "fluidr3": ["fluidsynth", "fluid-soundfont-gm"],
    "timgm6mb": ["fluidsynth", "timgm6mb-soundfont"],
    "musescore": ["fluidsynth", "musescore-general-soundfont-small"],
    "freepats": ["timidity", "freepats"],
    "espeak": ["espeak-ng"],
    "flite": ["flite"],
    "festival": ["festival", "festvox-us-slt-hts", "festvox-kallpc16k"],
    "opl3": ["fluidsynth", "opl3-soundfont"],
    "sonicpi": ["sonic-pi-samples"],
    "lmms": ["lmms-common"],
    "fillets-cs": ["fillets-ng-data-cs"],
    "fillets-nl": ["fillets-ng-data-nl"],
    "fillets-en": ["fillets-ng-data"],
    "fillets-musique": ["fillets-ng-data"],
    "asterisk-fr": ["asterisk-prompt-fr-armelle"],
    "asterisk-es": ["asterisk-prompt-es-co"],
    "fof-muldjord": ["fretsonfire-songs-muldjord"],
    "fof-sectoid": ["fretsonfire-songs-sectoid"],
    "hyperrogue": ["hyperrogue-music"],
    "frozen-bubble": ["frozen-bubble-data"],
    "csound": ["fluidsynth", "csound-soundfont"],
    "asterisk-it": ["asterisk-prompt-it-menardi-wav"],
    "singularity": ["singularity-music"],
}

# Les sources qu'une évaluation tient à l'écart ensemble : flite et festival parlent avec les mêmes voix
# enregistrées (CMU), les échantillons de batterie de Sonic Pi et de LMMS viennent avec leur banque.
GROUPE_SOURCE = {"flite": "cmu", "festival": "cmu", "SonicPi": "sonicpi", "LMMS": "lmms"}

SECONDES = 36.0


class Recette:
    def __init__(self, nom, famille, fabriquer, crete, debut=0.0, sous_ensemble=False, effets=(), controle=False,
                 secondes=None):
        self.nom = nom
        self.famille = famille
        self.fabriquer = fabriquer  # (dossier de travail) -> fichier brut ; ses sources dans fabriquer.sources
        self.crete = crete  # dB
        self.debut = debut  # s de silence avant le premier son
        self.sous_ensemble = sous_ensemble  # écouté par les tests de l'outil talve, à chaque passage de la CI
        self.controle = controle  # jamais appris : le lot qui dit si le modèle tient sur ce qu'il n'a pas entendu
        self.secondes = secondes or SECONDES
        self.effets = effets  # effets sox au passage au format (réverbération, compression de bus)
        sources = {GROUPE_SOURCE.get(x, x) for x in fabriquer.sources}
        # Ce qu'une évaluation tient à l'écart d'un bloc : une banque, un kit, une voix, un paquet de musique.
        self.source = sources.pop() if len(sources) == 1 else "assemblage"

    def paquets(self):
        liste = []
        for s in self.fabriquer.sources:
            liste += PAQUETS_SOURCE.get(s, [kits.PAQUET_KIT.get(s, kits.PAQUET_KITS_AUTRES)])
        if any(f.endswith(".gsm") for f in getattr(self.fabriquer, "fichiers", [])):
            liste.append("libsox-fmt-all")
        return liste


def _graine(nom):
    return sum(ord(c) * (i + 1) for i, c in enumerate(nom))


def _mesures(tempo):
    return int(SECONDES / (4 * 60.0 / tempo)) + 1


def _avec_sources(fabriquer, sources):
    fabriquer.sources = sources  # banques, kits ou moteurs de voix : leurs paquets Debian
    return fabriquer


def batterie_gm(banque, grille, tempo, motif, kit=0):
    """kit : le programme du canal de batterie (0 standard, 16 power, 25 TR-808, 32 jazz dans FluidR3)."""
    def fabriquer(dossier):
        m = midi.Morceau(tempo)
        m.programme(midi.CANAL_BATTERIE, kit, reverb=30)
        jouees = parties.forme(motif, 4)[: _mesures(tempo)]
        parties.batterie(m, kits.grille_gm(grille), jouees, random.Random(_graine(grille + banque)))
        m.ecrire(os.path.join(dossier, "partie.mid"))
        rendu.jouer_midi(os.path.join(dossier, "partie.mid"), banque, os.path.join(dossier, "brut.wav"))
        return os.path.join(dossier, "brut.wav")
    return _avec_sources(fabriquer, [banque])


def batterie_kit(kit, grille, tempo, motif):
    def fabriquer(dossier):
        jouees = parties.forme(motif, 4)[: _mesures(tempo)]
        coups = kits.coups_kit(kit, grille, jouees, tempo, random.Random(_graine(grille + kit)))
        rendu.jouer_kit(kit, coups, SECONDES + 2, os.path.join(dossier, "brut.wav"))
        return os.path.join(dossier, "brut.wav")
    return _avec_sources(fabriquer, [kit])


def instruments(banque, tempo, motif, suite, jeu, grille=None, kit=0):
    """jeu : (partie, canal, programme, options de la partie, options du canal)."""
    def fabriquer(dossier):
        m = midi.Morceau(tempo)
        rng = random.Random(_graine(banque + suite + str(tempo)))
        jouees = parties.forme(motif, 4)[: _mesures(tempo)]
        if grille:
            m.programme(midi.CANAL_BATTERIE, kit, reverb=30)
            parties.batterie(m, kits.grille_gm(grille), jouees, rng)
        for partie, canal, programme, options, canal_options in jeu:
            m.programme(canal, programme, **canal_options)
            partie(m, canal, suite, jouees, rng, **options)
        m.ecrire(os.path.join(dossier, "partie.mid"))
        rendu.jouer_midi(os.path.join(dossier, "partie.mid"), banque, os.path.join(dossier, "brut.wav"))
        return os.path.join(dossier, "brut.wav")
    return _avec_sources(fabriquer, [banque])


def voix(moteur, nom_voix, phrases, silences):
    def fabriquer(dossier):
        rendu.dire(moteur, nom_voix, phrases, os.path.join(dossier, "brut.wav"), dossier, silences)
        return os.path.join(dossier, "brut.wav")
    return _avec_sources(fabriquer, [moteur])


def melange(pistes):
    """pistes : (fabrication, gain en dB) ; chacune dans son dossier, puis sommées."""
    def fabriquer(dossier):
        faites = []
        for i, (f, gain) in enumerate(pistes):
            sous = os.path.join(dossier, f"piste{i}")
            os.makedirs(sous, exist_ok=True)
            faites.append((f(sous), gain))
        rendu.mixer(faites, os.path.join(dossier, "brut.wav"))
        return os.path.join(dossier, "brut.wav")
    return _avec_sources(fabriquer, [s for f, _ in pistes for s in f.sources])


def transposee(source, fichier, reference, tempo, motif, suite, rythme):
    """Une basse jouée par un seul échantillon d'une banque de sons, transposé note à note."""
    def fabriquer(dossier):
        jouees = parties.forme(motif, 4)[: _mesures(tempo)]
        sortie = os.path.join(dossier, "brut.wav")
        echantillons.ligne_transposee(fichier, reference, suite, rythme, tempo, jouees, SECONDES + 2, sortie,
                                      random.Random(_graine(fichier + suite)))
        return sortie
    return _avec_sources(fabriquer, [source])


def tenue(source, fichier, reference, tempo, motif, suite):
    """Une nappe faite des accords de la suite, chacun joué par le même échantillon tenu."""
    def fabriquer(dossier):
        jouees = parties.forme(motif, 4)[: _mesures(tempo)]
        sortie = os.path.join(dossier, "brut.wav")
        echantillons.accords_tenus(fichier, reference, suite, tempo, jouees, SECONDES + 2, sortie)
        return sortie
    return _avec_sources(fabriquer, [source])


def en_boucle(source, fichiers):
    def fabriquer(dossier):
        sortie = os.path.join(dossier, "brut.wav")
        echantillons.boucle(fichiers, SECONDES + 2, sortie)
        return sortie
    return _avec_sources(fabriquer, [source])


def repliques(source, fichiers, silences):
    """Une prise de voix faite de répliques enregistrées par de vrais comédiens."""
    def fabriquer(dossier):
        sortie = os.path.join(dossier, "brut.wav")
        echantillons.enchainer(fichiers, silences * (len(fichiers) // len(silences) + 1), dossier, sortie)
        return sortie
    fabriquer.fichiers = fichiers
    return _avec_sources(fabriquer, [source])


def morceau(source, fichiers, debut):
    """Un passage d'un vrai morceau produit, ses pistes sommées."""
    def fabriquer(dossier):
        sortie = os.path.join(dossier, "brut.wav")
        echantillons.extrait(fichiers, debut, SECONDES, dossier, sortie)
        return sortie
    return _avec_sources(fabriquer, [source])


def _glob(motif, nombre):
    """Les premiers fichiers d'un motif, dans l'ordre des noms : la même liste sur toute machine."""
    return sorted(glob.glob(motif))[:nombre]


# Des formes à trous : une mesure à 0 se tait (pont, break, respiration).
AVEC_PONT = "1111 1110 1111 0011"
AVEC_BREAK = "0111 1111 1101 1111"
CLAIRSEME = "1101 1011 0111 1100"
PRESQUE_CONTINU = "1111 1111 1111 1110"
CONTINU = "1111 1111 1111 1111"

BASSE_DOIGTS = [(parties.basse, 0, 33, {"rythme": "x.x.x.xx"}, {"reverb": 20})]
GROUPE = [
    (parties.basse, 0, 33, {"rythme": "x..xx.x."}, {"pan": 64, "reverb": 20}),
    (parties.accords, 1, 0, {"rythme": "x.x.", "octave": 0}, {"pan": 40, "volume": 80}),
    (parties.accords, 2, 89, {"rythme": "x", "octave": 0}, {"pan": 64, "volume": 70, "chorus": 60, "reverb": 80}),
    (parties.accords, 3, 25, {"rythme": "xxxx", "octave": -1}, {"pan": 90, "volume": 75}),
    (parties.accords, 4, 48, {"rythme": "x", "octave": 1}, {"pan": 30, "volume": 60, "reverb": 70}),
    (parties.melodie, 5, 73, {"octave": 1}, {"pan": 70, "volume": 85, "reverb": 50}),
]


def _nappe(programme):
    return [(parties.accords, 0, programme, {"rythme": "x", "tenue": 1.0}, {"chorus": 70, "reverb": 90})]


def _solo(partie, programme, options):
    return [(partie, 0, programme, options, {"reverb": 50})]


def assemblage(tempo, suite, batterie, banque_basse, claviers, parole, gains):
    """Un morceau fait de pistes rendues à part : batterie (kit, grille), basse aux doigts, claviers
    (banque, jeu) et voix, au même tempo sur la même suite d'accords ; gains : dB de chaque piste, dans l'ordre."""
    kit, grille = batterie
    banque_claviers, jeu = claviers
    pistes = [batterie_kit(kit, grille, tempo, PRESQUE_CONTINU),
              instruments(banque_basse, tempo, PRESQUE_CONTINU, suite, BASSE_DOIGTS),
              instruments(banque_claviers, tempo, PRESQUE_CONTINU, suite, jeu),
              parole]
    return melange(list(zip(pistes, gains)))


PHRASES_SILENCES = [0.6, 1.2, 0.4, 2.5, 0.8, 0.5, 1.5, 0.7, 3.0, 0.6]

RECETTES = [
    # Kicks : banques General MIDI et kits échantillonnés, coups séparés par leurs silences.
    Recette("kick-fluidr3", "Kick", batterie_gm("fluidr3", "kick quatre", 120, AVEC_PONT), -3),
    Recette("kick-timgm6mb", "Kick", batterie_gm("timgm6mb", "kick rock", 96, AVEC_BREAK), -6, 1.0),
    Recette("kick-musescore", "Kick", batterie_gm("musescore", "kick funk", 104, CLAIRSEME), -1),
    Recette("kick-gmrock", "Kick", batterie_kit("GMRockKit", "kick quatre", 120, AVEC_PONT), -3),
    Recette("kick-pearl", "Kick", batterie_kit("The Black Pearl 1.0", "kick rock", 90, AVEC_BREAK), -8, 0.5),
    Recette("kick-808", "Kick", batterie_kit("TR808EmulationKit", "kick quatre", 124, PRESQUE_CONTINU), -2),
    # Caisses claires et claps.
    Recette("caisse-fluidr3", "Caisse claire / clap", batterie_gm("fluidr3", "caisse backbeat", 100, AVEC_PONT), -4),
    Recette("caisse-timgm6mb", "Caisse claire / clap",
            batterie_gm("timgm6mb", "clap", 118, AVEC_BREAK), -6),
    Recette("caisse-musescore", "Caisse claire / clap",
            batterie_gm("musescore", "caisse fantomes", 92, CLAIRSEME), -2),
    Recette("caisse-gmrock", "Caisse claire / clap",
            batterie_kit("GMRockKit", "caisse backbeat", 110, AVEC_PONT), -3),
    Recette("caisse-colombo", "Caisse claire / clap",
            batterie_kit("ColomboAcousticDrumkit", "caisse fantomes", 96, AVEC_BREAK), -7, 1.5),
    Recette("clap-electro", "Caisse claire / clap", batterie_kit("HardElectro1", "clap", 126, PRESQUE_CONTINU), -5),
    # Charleys, rides et cymbales.
    Recette("charley-fluidr3", "Charley / cymbales", batterie_gm("fluidr3", "charley doubles", 100, AVEC_PONT), -8),
    Recette("charley-timgm6mb", "Charley / cymbales",
            batterie_gm("timgm6mb", "ride", 112, AVEC_BREAK), -6),
    Recette("charley-musescore", "Charley / cymbales",
            batterie_gm("musescore", "charley croches", 124, CLAIRSEME), -10, 0.8),
    Recette("charley-gmrock", "Charley / cymbales", batterie_kit("GMRockKit", "charley croches", 120, AVEC_PONT), -6),
    Recette("ride-pearl", "Charley / cymbales", batterie_kit("The Black Pearl 1.0", "ride", 96, AVEC_BREAK), -9),
    Recette("charley-colombo", "Charley / cymbales",
            batterie_kit("ColomboAcousticDrumkit", "charley doubles", 104, PRESQUE_CONTINU), -12),
    # Batteries entières.
    Recette("kit-fluidr3", "Percussions / kit", batterie_gm("fluidr3", "rock", 120, AVEC_PONT), -2),
    Recette("kit-timgm6mb", "Percussions / kit", batterie_gm("timgm6mb", "funk", 98, AVEC_BREAK), -4),
    Recette("kit-musescore", "Percussions / kit", batterie_gm("musescore", "house", 124, PRESQUE_CONTINU), -1),
    Recette("kit-freepats", "Percussions / kit", batterie_gm("freepats", "ballade", 76, CLAIRSEME), -6, 1.0),
    Recette("kit-gmrock", "Percussions / kit", batterie_kit("GMRockKit", "rock", 112, AVEC_PONT), -3),
    Recette("kit-pearl", "Percussions / kit", batterie_kit("The Black Pearl 1.0", "funk", 94, AVEC_BREAK), -5),
    Recette("kit-electro", "Percussions / kit", batterie_kit("HardElectro1", "house", 126, PRESQUE_CONTINU), -2),
    # Basses : doigts, médiator, synthé, fretless, contrebasse.
    Recette("basse-fluidr3", "Basse / 808", instruments("fluidr3", 100, AVEC_PONT, "la mineur", BASSE_DOIGTS), -4,
            sous_ensemble=True),
    Recette("basse-timgm6mb", "Basse / 808",
            instruments("timgm6mb", 112, AVEC_BREAK, "mi mineur",
                        [(parties.basse, 0, 34, {"rythme": "xxxxxxxx"}, {})]), -6),
    Recette("basse-musescore-synthe", "Basse / 808",
            instruments("musescore", 120, CLAIRSEME, "fa majeur",
                        [(parties.basse, 0, 38, {"rythme": "x..x..x."}, {})]), -3),
    Recette("basse-freepats", "Basse / 808",
            instruments("freepats", 88, AVEC_PONT, "re majeur",
                        [(parties.basse, 0, 32, {"rythme": "x.x.x.x."}, {"reverb": 40})]), -8, 1.0),
    Recette("basse-fluidr3-synthe", "Basse / 808",
            instruments("fluidr3", 126, PRESQUE_CONTINU, "mi mineur",
                        [(parties.basse, 0, 39, {"rythme": "x.xx.xx."}, {})]), -2),
    Recette("basse-musescore-fretless", "Basse / 808",
            instruments("musescore", 80, AVEC_BREAK, "la mineur",
                        [(parties.basse, 0, 35, {"rythme": "x...x.x."}, {"reverb": 30})]), -7),
    # Voix parlées : trois synthèses de natures différentes, en anglais et en français.
    Recette("voix-espeak-en", "Voix",
            voix("espeak", "en-us+m3", textes.ANGLAIS, PHRASES_SILENCES), -3, 0.5, sous_ensemble=True),
    Recette("voix-espeak-fr", "Voix", voix("espeak", "fr+f2", textes.FRANCAIS, PHRASES_SILENCES[::-1]), -6),
    Recette("voix-flite-slt", "Voix", voix("flite", "slt", textes.ANGLAIS[::-1], PHRASES_SILENCES), -4,
            sous_ensemble=True),
    Recette("voix-flite-awb", "Voix", voix("flite", "awb", textes.ANGLAIS, PHRASES_SILENCES[::-1]), -8),
    Recette("voix-festival-slt", "Voix",
            voix("festival", "cmu_us_slt_arctic_hts", textes.ANGLAIS, PHRASES_SILENCES), -2, 1.0),
    Recette("voix-festival-kal", "Voix", voix("festival", "kal_diphone", textes.ANGLAIS[::-1], PHRASES_SILENCES), -5),
    # Nappes : accords tenus, chorus et réverbération, larges.
    Recette("nappe-fluidr3-chaude", "Nappe / pad",
            instruments("fluidr3", 80, AVEC_PONT, "la mineur", _nappe(89)), -6, sous_ensemble=True),
    Recette("nappe-timgm6mb", "Nappe / pad",
            instruments("timgm6mb", 70, AVEC_BREAK, "re majeur", _nappe(88)), -8, sous_ensemble=True),
    Recette("nappe-musescore-poly", "Nappe / pad",
            instruments("musescore", 90, PRESQUE_CONTINU, "fa majeur", _nappe(90)), -4),
    Recette("nappe-musescore-halo", "Nappe / pad",
            instruments("musescore", 72, CLAIRSEME, "mi mineur", _nappe(94)), -10, 1.0),
    Recette("nappe-fluidr3-balayage", "Nappe / pad",
            instruments("fluidr3", 76, AVEC_BREAK, "re majeur", _nappe(95)), -7),
    # Mixes complets : batterie, basse, piano, nappe, guitare, cordes et flûte.
    Recette("mix-fluidr3", "Mix / bus complet",
            instruments("fluidr3", 110, CONTINU, "la mineur", GROUPE, "rock"), -1, sous_ensemble=True),
    Recette("mix-timgm6mb", "Mix / bus complet",
            instruments("timgm6mb", 96, CONTINU, "fa majeur", GROUPE, "funk"), -3, sous_ensemble=True),
    Recette("mix-musescore", "Mix / bus complet",
            instruments("musescore", 124, CONTINU, "mi mineur", GROUPE, "house"), -1),
    Recette("mix-freepats", "Mix / bus complet",
            instruments("freepats", 84, CONTINU, "re majeur", GROUPE, "ballade"), -4),
    Recette("mix-assemble", "Mix / bus complet",
            assemblage(100, "la mineur", ("GMRockKit", "rock"), "fluidr3", ("musescore", GROUPE[1:5]),
                       voix("festival", "cmu_us_slt_arctic_hts", textes.ANGLAIS, PHRASES_SILENCES),
                       (-4, -2, -6, -3)), -1),
    # Les familles que seul le nom dit : ce que le son en pense est mesuré, sans exigence.
    Recette("piano-fluidr3", "Piano / clavier / synthé",
            instruments("fluidr3", 90, AVEC_PONT, "fa majeur",
                        [(parties.accords, 0, 0, {"rythme": "x.xx"}, {"reverb": 40}),
                         (parties.melodie, 1, 0, {}, {})]), -4),
    Recette("piano-musescore-electrique", "Piano / clavier / synthé",
            instruments("musescore", 84, AVEC_BREAK, "la mineur",
                        [(parties.accords, 0, 4, {"rythme": "x..x"}, {"chorus": 40})]), -6),
    Recette("guitare-fluidr3", "Guitare / cordes pincées",
            instruments("fluidr3", 100, AVEC_PONT, "re majeur",
                        [(parties.accords, 0, 25, {"rythme": "x.xxx.x.", "octave": -1}, {"reverb": 40})]), -5),
    Recette("guitare-timgm6mb", "Guitare / cordes pincées",
            instruments("timgm6mb", 110, CLAIRSEME, "mi mineur",
                        [(parties.melodie, 0, 27, {"octave": 0, "notes_par_mesure": 8}, {"reverb": 30})]), -6),
    Recette("cuivres-musescore", "Cuivres",
            instruments("musescore", 100, AVEC_BREAK, "fa majeur",
                        [(parties.accords, 0, 61, {"rythme": "x.x.", "tenue": 0.7}, {"reverb": 40})]), -4),
    Recette("trompette-fluidr3", "Cuivres",
            instruments("fluidr3", 96, AVEC_PONT, "re majeur", _solo(parties.melodie, 56, {"octave": 0})), -5),
    Recette("cordes-fluidr3", "Cordes",
            instruments("fluidr3", 70, AVEC_BREAK, "la mineur",
                        [(parties.accords, 0, 48, {"rythme": "x"}, {"reverb": 70})]), -6),
    Recette("violoncelle-musescore", "Cordes",
            instruments("musescore", 76, CLAIRSEME, "mi mineur", _solo(parties.melodie, 42, {"octave": -1})), -6),
    Recette("flute-fluidr3", "Bois / flûte",
            instruments("fluidr3", 92, AVEC_PONT, "fa majeur", _solo(parties.melodie, 73, {"octave": 1})), -5),
    Recette("clarinette-timgm6mb", "Bois / flûte",
            instruments("timgm6mb", 88, AVEC_BREAK, "la mineur", _solo(parties.melodie, 71, {"octave": 0})), -6),
]

# Ajoutés une fois les règles réglées sur ce qui précède, pour voir si elles tiennent sur d'autres sources.
GROUPE_FUNK = [
    (parties.basse, 0, 36, {"rythme": "x.xx..x."}, {"pan": 64}),
    (parties.accords, 1, 16, {"rythme": "x", "octave": 0}, {"pan": 30, "volume": 70, "chorus": 40}),
    (parties.accords, 2, 50, {"rythme": "x", "octave": 1}, {"pan": 100, "volume": 60, "reverb": 80}),
    (parties.accords, 3, 27, {"rythme": ".x.x.x.x", "octave": 0}, {"pan": 85, "volume": 75}),
    (parties.accords, 4, 4, {"rythme": "x..x", "octave": 0}, {"pan": 45, "volume": 70}),
    (parties.melodie, 5, 56, {"octave": 1}, {"pan": 60, "volume": 85, "reverb": 50}),
]
COMPRESSION_BUS = ("compand", "0.01,0.25", "6:-24,-24,0,-12", "6")
REVERB_PIECE = ("reverb", "40", "50", "80", "100")

RECETTES += [
    Recette("kick-fluidr3-808", "Kick", batterie_gm("fluidr3", "kick quatre", 128, AVEC_BREAK, 25), -2),
    Recette("kick-bja", "Kick", batterie_kit("BJA_Pacific", "kick rock", 100, AVEC_PONT), -4),
    Recette("kick-millo", "Kick", batterie_kit("Millo_MultiLayered2", "kick funk", 92, CLAIRSEME), -6, 0.7),
    Recette("kick-forzee", "Kick", batterie_kit("ForzeeStereo", "kick quatre", 116, AVEC_BREAK), -3),
    Recette("kick-empire", "Kick", batterie_kit("ElectricEmpireKit", "kick quatre", 122, PRESQUE_CONTINU), -1),
    Recette("caisse-fluidr3-power", "Caisse claire / clap",
            batterie_gm("fluidr3", "caisse backbeat", 84, AVEC_BREAK, 16), -3),
    Recette("caisse-bja", "Caisse claire / clap", batterie_kit("BJA_Pacific", "caisse fantomes", 100, AVEC_PONT), -5),
    Recette("clap-millo", "Caisse claire / clap", batterie_kit("Millo_MultiLayered2", "clap", 120, CLAIRSEME), -4),
    Recette("caisse-forzee", "Caisse claire / clap",
            batterie_kit("ForzeeStereo", "caisse backbeat", 76, AVEC_BREAK), -6, 1.2),
    Recette("clap-empire", "Caisse claire / clap",
            batterie_kit("ElectricEmpireKit", "clap", 124, PRESQUE_CONTINU), -2),
    Recette("ride-fluidr3-jazz", "Charley / cymbales", batterie_gm("fluidr3", "ride", 140, AVEC_PONT, 32), -9),
    Recette("charley-bja", "Charley / cymbales", batterie_kit("BJA_Pacific", "charley doubles", 96, AVEC_BREAK), -8),
    Recette("ride-millo", "Charley / cymbales", batterie_kit("Millo_MultiLayered2", "ride", 110, CLAIRSEME), -10),
    Recette("charley-forzee", "Charley / cymbales",
            batterie_kit("ForzeeStereo", "charley croches", 88, AVEC_PONT), -7),
    Recette("charley-empire", "Charley / cymbales",
            batterie_kit("ElectricEmpireKit", "charley doubles", 126, PRESQUE_CONTINU), -6),
    Recette("kit-fluidr3-jazz", "Percussions / kit", batterie_gm("fluidr3", "ballade", 70, AVEC_BREAK, 32), -5),
    Recette("kit-bja", "Percussions / kit", batterie_kit("BJA_Pacific", "funk", 96, AVEC_PONT), -3),
    Recette("kit-millo", "Percussions / kit", batterie_kit("Millo_MultiLayered2", "rock", 120, AVEC_BREAK), -2),
    Recette("kit-forzee", "Percussions / kit", batterie_kit("ForzeeStereo", "ballade", 80, CLAIRSEME), -6),
    Recette("kit-empire", "Percussions / kit", batterie_kit("ElectricEmpireKit", "house", 124, PRESQUE_CONTINU), -1),
    Recette("basse-fluidr3-slap", "Basse / 808",
            instruments("fluidr3", 104, AVEC_BREAK, "mi mineur",
                        [(parties.basse, 0, 36, {"rythme": "x.xx..x."}, {})]), -3),
    Recette("basse-timgm6mb-doigts", "Basse / 808",
            instruments("timgm6mb", 92, AVEC_PONT, "fa majeur",
                        [(parties.basse, 0, 33, {"rythme": "x..x.x.."}, {"reverb": 20})]), -5,
            sous_ensemble=True),
    Recette("basse-musescore-synthe2", "Basse / 808",
            instruments("musescore", 128, PRESQUE_CONTINU, "re majeur",
                        [(parties.basse, 0, 39, {"rythme": "x.x.x.x."}, {})]), -2),
    Recette("basse-freepats-fretless", "Basse / 808",
            instruments("freepats", 76, CLAIRSEME, "la mineur",
                        [(parties.basse, 0, 35, {"rythme": "x...x..."}, {})]), -9, 0.8),
    Recette("basse-fluidr3-mediator", "Basse / 808",
            instruments("fluidr3", 116, AVEC_PONT, "re majeur",
                        [(parties.basse, 0, 34, {"rythme": "xxxxxxxx"}, {})]), -4),
    Recette("voix-espeak-gb", "Voix", voix("espeak", "en-gb+f4", textes.ANGLAIS[::-1], PHRASES_SILENCES), -4),
    Recette("voix-flite-rms", "Voix", voix("flite", "rms", textes.ANGLAIS, PHRASES_SILENCES), -6, 0.6),
    Recette("voix-flite-kal16-piece", "Voix",
            voix("flite", "kal16", textes.ANGLAIS[::-1], PHRASES_SILENCES[::-1]), -3, effets=REVERB_PIECE),
    Recette("voix-festival-slt-piece", "Voix",
            voix("festival", "cmu_us_slt_arctic_hts", textes.ANGLAIS[::-1], PHRASES_SILENCES[::-1]), -5,
            effets=REVERB_PIECE),
    Recette("voix-espeak-fr-homme", "Voix", voix("espeak", "fr+m4", textes.FRANCAIS[::-1], PHRASES_SILENCES), -7),
    Recette("nappe-fluidr3-choeur", "Nappe / pad",
            instruments("fluidr3", 66, AVEC_PONT, "fa majeur", _nappe(91)), -6),
    Recette("nappe-timgm6mb-archet", "Nappe / pad",
            instruments("timgm6mb", 80, CLAIRSEME, "la mineur", _nappe(92)), -9),
    Recette("nappe-musescore-newage", "Nappe / pad",
            instruments("musescore", 74, AVEC_BREAK, "re majeur", _nappe(88)), -5),
    Recette("nappe-freepats", "Nappe / pad",
            instruments("freepats", 70, AVEC_PONT, "mi mineur", _nappe(88)), -8, 1.0),
    Recette("nappe-fluidr3-metal", "Nappe / pad",
            instruments("fluidr3", 84, PRESQUE_CONTINU, "la mineur", _nappe(93)), -4),
    Recette("mix-fluidr3-funk", "Mix / bus complet",
            instruments("fluidr3", 100, CONTINU, "mi mineur", GROUPE_FUNK, "funk"), -1),
    Recette("mix-musescore-comprime", "Mix / bus complet",
            instruments("musescore", 80, CONTINU, "fa majeur", GROUPE, "ballade"), -1,
            effets=COMPRESSION_BUS),
    Recette("mix-timgm6mb-comprime", "Mix / bus complet",
            instruments("timgm6mb", 120, CONTINU, "re majeur", GROUPE_FUNK, "rock"), -1,
            effets=COMPRESSION_BUS),
    Recette("mix-assemble-forzee", "Mix / bus complet",
            assemblage(96, "mi mineur", ("ForzeeStereo", "funk"), "timgm6mb", ("fluidr3", GROUPE_FUNK[1:5]),
                       voix("espeak", "en-us+f3", textes.ANGLAIS, PHRASES_SILENCES), (-5, -3, -5, -4)), -1,
            effets=COMPRESSION_BUS),
]

# Troisième lot, fait une fois les règles arrêtées sur les deux premiers : il dit si elles tiennent.
RECETTES += [
    Recette("kick-timgm6mb-funk", "Kick", batterie_gm("timgm6mb", "kick funk", 132, AVEC_PONT), -4),
    Recette("kick-musescore-electro", "Kick", batterie_gm("musescore", "kick quatre", 126, AVEC_BREAK, 24), -2),
    Recette("kick-varibreaks", "Kick", batterie_kit("VariBreaks", "kick rock", 94, CLAIRSEME), -5),
    Recette("kick-gmrock-lent", "Kick", batterie_kit("GMRockKit", "kick funk", 80, AVEC_BREAK), -7),
    Recette("caisse-varibreaks", "Caisse claire / clap",
            batterie_kit("VariBreaks", "caisse fantomes", 92, AVEC_PONT), -4),
    Recette("caisse-musescore-balais", "Caisse claire / clap",
            batterie_gm("musescore", "caisse backbeat", 72, CLAIRSEME, 40), -6),
    Recette("caisse-timgm6mb-rapide", "Caisse claire / clap",
            batterie_gm("timgm6mb", "caisse fantomes", 140, AVEC_BREAK), -3),
    Recette("clap-808", "Caisse claire / clap", batterie_kit("TR808EmulationKit", "clap", 100, AVEC_PONT), -5),
    Recette("charley-varibreaks", "Charley / cymbales",
            batterie_kit("VariBreaks", "charley doubles", 94, AVEC_BREAK), -9),
    Recette("charley-timgm6mb-doubles", "Charley / cymbales",
            batterie_gm("timgm6mb", "charley doubles", 118, AVEC_PONT), -7),
    Recette("ride-musescore-jazz", "Charley / cymbales", batterie_gm("musescore", "ride", 150, CLAIRSEME, 32), -8),
    Recette("charley-808", "Charley / cymbales",
            batterie_kit("TR808EmulationKit", "charley croches", 110, PRESQUE_CONTINU), -10),
    Recette("kit-varibreaks", "Percussions / kit", batterie_kit("VariBreaks", "funk", 90, AVEC_BREAK), -3),
    Recette("kit-musescore-power", "Percussions / kit", batterie_gm("musescore", "rock", 128, AVEC_PONT, 16), -2),
    Recette("kit-timgm6mb-ballade", "Percussions / kit", batterie_gm("timgm6mb", "ballade", 68, CLAIRSEME), -6),
    Recette("kit-808", "Percussions / kit", batterie_kit("TR808EmulationKit", "house", 120, PRESQUE_CONTINU), -2),
    Recette("basse-musescore-doigts", "Basse / 808",
            instruments("musescore", 96, AVEC_BREAK, "re majeur",
                        [(parties.basse, 0, 33, {"rythme": "x.x..xx."}, {})]), -5),
    Recette("basse-timgm6mb-synthe", "Basse / 808",
            instruments("timgm6mb", 124, PRESQUE_CONTINU, "la mineur",
                        [(parties.basse, 0, 38, {"rythme": "x..x..x."}, {})]), -3),
    Recette("basse-freepats-doigts", "Basse / 808",
            instruments("freepats", 100, AVEC_PONT, "fa majeur",
                        [(parties.basse, 0, 33, {"rythme": "x.x.x.xx"}, {})]), -6),
    Recette("basse-musescore-slap", "Basse / 808",
            instruments("musescore", 108, CLAIRSEME, "mi mineur",
                        [(parties.basse, 0, 36, {"rythme": "x.xx.x.."}, {})]), -4, 0.6),
    Recette("voix-espeak-us-f1", "Voix", voix("espeak", "en-us+f1", textes.ANGLAIS, PHRASES_SILENCES[::-1]), -5),
    Recette("voix-flite-kal", "Voix", voix("flite", "kal", textes.ANGLAIS[::-1], PHRASES_SILENCES), -4),
    Recette("voix-festival-kal-piece", "Voix",
            voix("festival", "kal_diphone", textes.ANGLAIS, PHRASES_SILENCES[::-1]), -6, effets=REVERB_PIECE),
    Recette("nappe-musescore-chaude", "Nappe / pad",
            instruments("musescore", 68, AVEC_PONT, "fa majeur", _nappe(89)), -7),
    Recette("nappe-timgm6mb-balayage", "Nappe / pad",
            instruments("timgm6mb", 78, AVEC_BREAK, "mi mineur", _nappe(95)), -5),
    Recette("nappe-fluidr3-newage", "Nappe / pad",
            instruments("fluidr3", 72, CLAIRSEME, "re majeur", _nappe(88)), -9, 1.0),
    Recette("mix-musescore-funk", "Mix / bus complet",
            instruments("musescore", 104, CONTINU, "la mineur", GROUPE_FUNK, "rock"), -1),
    Recette("mix-fluidr3-ballade-comprime", "Mix / bus complet",
            instruments("fluidr3", 74, CONTINU, "fa majeur", GROUPE, "ballade"), -1,
            effets=COMPRESSION_BUS),
    Recette("mix-freepats-funk", "Mix / bus complet",
            instruments("freepats", 112, CONTINU, "mi mineur", GROUPE_FUNK, "funk"), -3),
    Recette("mix-assemble-varibreaks", "Mix / bus complet",
            assemblage(92, "re majeur", ("VariBreaks", "rock"), "musescore", ("musescore", GROUPE[1:5]),
                       voix("flite", "slt", textes.ANGLAIS, PHRASES_SILENCES), (-2, -3, -6, -3)), -1),
]

# Quatrième lot : des sources que rien de ce qui précède n'a entendues, pour que chaque famille que le son
# sait dire en ait au moins cinq : une puce FM imitée (OPL3), les échantillons de Sonic Pi et de LMMS, de
# vrais comédiens (Fish Fillets en tchèque, en néerlandais et des vikings qui chantent en anglais, les
# annonces d'Asterisk en français et en espagnol, au téléphone), de vraie musique produite (Frets on Fire,
# HyperRogue, Frozen Bubble, la musique de Fish Fillets).
_SP = echantillons.SONIC_PI
_LM = echantillons.LMMS
_FOF = echantillons.FRETSONFIRE
_FI = echantillons.FILLETS


def _chanson_fof(dossier):
    return [os.path.join(_FOF, dossier, "song.ogg"), os.path.join(_FOF, dossier, "guitar.ogg")]


RECETTES += [
    Recette("kick-opl3", "Kick", batterie_gm("opl3", "kick quatre", 118, AVEC_PONT), -3),
    Recette("kick-sonicpi", "Kick", batterie_kit("SonicPi", "kick rock", 100, AVEC_BREAK), -2, 0.5),
    Recette("kick-lmms", "Kick", batterie_kit("LMMS", "kick funk", 96, CLAIRSEME), -5),
    Recette("caisse-opl3", "Caisse claire / clap", batterie_gm("opl3", "caisse backbeat", 104, AVEC_BREAK), -4),
    Recette("caisse-sonicpi", "Caisse claire / clap",
            batterie_kit("SonicPi", "caisse fantomes", 94, AVEC_PONT), -3),
    Recette("clap-lmms", "Caisse claire / clap", batterie_kit("LMMS", "clap", 120, PRESQUE_CONTINU), -4),
    Recette("caisse-lmms", "Caisse claire / clap", batterie_kit("LMMS", "caisse backbeat", 88, AVEC_BREAK), -6),
    Recette("charley-opl3", "Charley / cymbales", batterie_gm("opl3", "charley croches", 116, AVEC_PONT), -8),
    Recette("charley-sonicpi", "Charley / cymbales",
            batterie_kit("SonicPi", "charley doubles", 100, AVEC_BREAK), -7),
    Recette("charley-lmms", "Charley / cymbales", batterie_kit("LMMS", "charley croches", 124, CLAIRSEME), -9),
    Recette("ride-lmms", "Charley / cymbales", batterie_kit("LMMS", "ride", 104, AVEC_PONT), -8),
    Recette("kit-opl3", "Percussions / kit", batterie_gm("opl3", "funk", 100, AVEC_BREAK), -3),
    Recette("kit-sonicpi", "Percussions / kit", batterie_kit("SonicPi", "rock", 116, AVEC_PONT), -2),
    Recette("kit-lmms", "Percussions / kit", batterie_kit("LMMS", "house", 124, PRESQUE_CONTINU), -2),
    Recette("boucle-sonicpi-amen", "Percussions / kit",
            en_boucle("sonicpi", [_SP + "/loop_amen_full.flac", _SP + "/loop_breakbeat.flac"]), -1),
    Recette("boucle-lmms-breaks", "Percussions / kit",
            en_boucle("lmms", [_LM + "/beats/break01.ogg", _LM + "/beats/break02.ogg",
                               _LM + "/beats/break03.ogg"]), -2),
    Recette("basse-opl3", "Basse / 808", instruments("opl3", 100, AVEC_PONT, "la mineur", BASSE_DOIGTS), -4),
    Recette("basse-opl3-synthe", "Basse / 808",
            instruments("opl3", 124, CLAIRSEME, "mi mineur",
                        [(parties.basse, 0, 38, {"rythme": "x.xx.x.."}, {})]), -3),
    Recette("basse-sonicpi", "Basse / 808",
            transposee("sonicpi", _SP + "/bass_hard_c.flac", 36, 104, AVEC_BREAK, "re majeur", "x..x..x."), -3),
    Recette("basse-sonicpi-woodsy", "Basse / 808",
            transposee("sonicpi", _SP + "/bass_woodsy_c.flac", 36, 90, AVEC_PONT, "fa majeur", "x.x.x.x."), -5),
    Recette("basse-lmms", "Basse / 808",
            transposee("lmms", _LM + "/basses/bass01.ogg", 36, 112, PRESQUE_CONTINU, "la mineur", "x.xx.xx."), -4),
    Recette("basse-lmms-boucle", "Basse / 808",
            en_boucle("lmms", [_LM + "/bassloops/techno_bass01.ogg", _LM + "/bassloops/techno_bass02.ogg"]), -3),
    Recette("voix-fillets-cs-petite", "Voix",
            repliques("fillets-cs", _glob(_FI + "/*/cs/*-m-*.ogg", 24), PHRASES_SILENCES), -4, 0.5),
    Recette("voix-fillets-cs-grande", "Voix",
            repliques("fillets-cs", _glob(_FI + "/*/cs/*-v-*.ogg", 24), PHRASES_SILENCES[::-1]), -6),
    Recette("voix-fillets-nl-petite", "Voix",
            repliques("fillets-nl", _glob(_FI + "/*/nl/*-m-*.ogg", 24), PHRASES_SILENCES[::-1]), -5),
    Recette("voix-fillets-nl-grande", "Voix",
            repliques("fillets-nl", _glob(_FI + "/*/nl/*-v-*.ogg", 24), PHRASES_SILENCES), -3, 1.0),
    Recette("voix-fillets-vikings-chant", "Voix",
            repliques("fillets-en", _glob(_FI + "/viking1/en/d1-z-*.ogg", 8), [0.3, 0.6]), -4),
    Recette("voix-asterisk-fr", "Voix",
            repliques("asterisk-fr", _glob("/usr/share/asterisk/sounds/fr/vm-*.gsm", 30), PHRASES_SILENCES), -5),
    Recette("voix-asterisk-es", "Voix",
            repliques("asterisk-es", _glob("/usr/share/asterisk/sounds/es/vm-*.gsm", 30), PHRASES_SILENCES[::-1]),
            -4),
    Recette("nappe-opl3", "Nappe / pad", instruments("opl3", 76, AVEC_PONT, "fa majeur", _nappe(89)), -6),
    Recette("nappe-opl3-halo", "Nappe / pad", instruments("opl3", 70, CLAIRSEME, "la mineur", _nappe(94)), -8),
    Recette("nappe-sonicpi", "Nappe / pad",
            en_boucle("sonicpi", [_SP + "/ambi_drone.flac", _SP + "/ambi_glass_hum.flac",
                                  _SP + "/ambi_haunted_hum.flac"]), -7),
    Recette("nappe-lmms-juno", "Nappe / pad",
            tenue("lmms", _LM + "/stringsnpads/juno_pad01.ogg", 60, 72, AVEC_BREAK, "re majeur"), -6),
    Recette("nappe-lmms-nord", "Nappe / pad",
            tenue("lmms", _LM + "/stringsnpads/nord_ambient01.ogg", 60, 66, PRESQUE_CONTINU, "mi mineur"), -5),
    Recette("mix-opl3", "Mix / bus complet", instruments("opl3", 108, CONTINU, "la mineur", GROUPE, "rock"), -1),
    Recette("mix-fof-muldjord-armygeddon", "Mix / bus complet",
            morceau("fof-muldjord", _chanson_fof("muldjord/armygeddon"), 60), -1),
    Recette("mix-fof-muldjord-chaos", "Mix / bus complet",
            morceau("fof-muldjord", _chanson_fof("muldjord/chaos_god"), 45), -1),
    Recette("mix-fof-sectoid-feelings", "Mix / bus complet",
            morceau("fof-sectoid", _chanson_fof("sectoid/Feelings"), 60), -1),
    Recette("mix-fof-sectoid-liberte", "Mix / bus complet",
            morceau("fof-sectoid", _chanson_fof("sectoid/War of freedom"), 50), -1),
    Recette("mix-hyperrogue-carraibes", "Mix / bus complet",
            morceau("hyperrogue", ["/usr/share/hyperrogue/music/hr-savino-caribbean.ogg"], 20), -1),
    Recette("mix-hyperrogue-carrefour", "Mix / bus complet",
            morceau("hyperrogue", ["/usr/share/hyperrogue/music/hr3-crossroads.ogg"], 15), -1),
    Recette("mix-frozen-bubble", "Mix / bus complet",
            morceau("frozen-bubble", ["/usr/share/games/frozen-bubble/snd/frozen-mainzik-1p.ogg"], 20), -1),
    Recette("mix-hyperrogue-desert", "Mix / bus complet",
            morceau("hyperrogue", ["/usr/share/hyperrogue/music/hr3-desert.ogg"], 25), -1),
    Recette("mix-hyperrogue-jungle", "Mix / bus complet",
            morceau("hyperrogue", ["/usr/share/hyperrogue/music/hr3-jungle.ogg"], 25), -1),
    Recette("mix-fillets-rybky01", "Mix / bus complet", morceau("fillets-musique", [_FI + "/../music/rybky01.ogg"], 40),
            -1),
    Recette("mix-fillets-rybky04", "Mix / bus complet", morceau("fillets-musique", [_FI + "/../music/rybky04.ogg"], 40),
            -1),
    Recette("mix-fillets-rybky07", "Mix / bus complet", morceau("fillets-musique", [_FI + "/../music/rybky07.ogg"], 40),
            -1),
]

# Les familles que seul le nom dit, sur chaque banque : le son doit les dire « pas sûr » plutôt que de les
# prendre pour une voix ou une nappe. (banque, tempo, forme, suite) puis un jeu par famille.
_AUTRES_BANQUES = [("timgm6mb", 92, AVEC_PONT, "la mineur"), ("musescore", 104, AVEC_BREAK, "re majeur"),
                   ("freepats", 86, CLAIRSEME, "fa majeur"), ("opl3", 112, AVEC_PONT, "mi mineur"),
                   ("fluidr3", 98, CLAIRSEME, "re majeur")]
_AUTRES_JEUX = [
    ("piano", "Piano / clavier / synthé", [(4, 0), (0, 0), (16, -1), (0, 0), (11, 1)]),
    ("guitare", "Guitare / cordes pincées", [(25, -1), (27, 0), (29, -1), (24, -1), (26, 0)]),
    ("cuivres", "Cuivres", [(61, 0), (56, 0), (57, -1), (60, 0), (61, 0)]),
    ("cordes", "Cordes", [(48, 0), (40, 1), (42, -1), (49, 0), (41, 0)]),
    ("bois", "Bois / flûte", [(73, 1), (71, 0), (65, 0), (68, 1), (66, 0)]),
]
for _nom, _famille, _programmes in _AUTRES_JEUX:
    for (_banque, _tempo, _forme, _suite), (_programme, _octave) in zip(_AUTRES_BANQUES, _programmes):
        # Une sur deux en accords, l'autre en mélodie, pour que le jeu ne dise pas l'instrument à sa place.
        _jeu = ([(parties.accords, 0, _programme, {"rythme": "x.x.", "octave": _octave}, {"reverb": 40})]
                if _programme % 2 == 0 else _solo(parties.melodie, _programme, {"octave": _octave}))
        RECETTES.append(Recette(f"{_nom}-{_banque}-{_programme}", _famille,
                                instruments(_banque, _tempo, _forme, _suite, _jeu), -5))

# Le lot de contrôle : des sources que le modèle n'apprend jamais, ni pour ses coefficients ni pour ses
# réglages. Une banque General MIDI de plus (celle de Csound), une voix d'Asterisk en italien, la musique
# d'Endgame: Singularity. Ses fichiers courts de 24 s sont écoutés à chaque passage de la CI.
_SINGULARITY = "/usr/share/games/singularity/music/"
RECETTES += [
    Recette("controle-kick-csound", "Kick", batterie_gm("csound", "kick rock", 110, AVEC_BREAK), -3,
            sous_ensemble=True, controle=True, secondes=24),
    Recette("controle-caisse-csound", "Caisse claire / clap",
            batterie_gm("csound", "caisse fantomes", 100, AVEC_PONT), -4, sous_ensemble=True, controle=True,
            secondes=24),
    Recette("controle-charley-csound", "Charley / cymbales",
            batterie_gm("csound", "charley doubles", 108, CLAIRSEME), -8, sous_ensemble=True, controle=True,
            secondes=24),
    Recette("controle-kit-csound", "Percussions / kit", batterie_gm("csound", "rock", 114, AVEC_PONT), -2,
            sous_ensemble=True, controle=True, secondes=24),
    Recette("controle-basse-csound", "Basse / 808",
            instruments("csound", 98, AVEC_BREAK, "fa majeur", BASSE_DOIGTS), -4, sous_ensemble=True, controle=True,
            secondes=24),
    Recette("controle-voix-asterisk-it", "Voix",
            repliques("asterisk-it", _glob("/usr/share/asterisk/sounds/it_IT_f_Menardi/vm-*.wav", 30),
                      PHRASES_SILENCES), -4, sous_ensemble=True, controle=True, secondes=24),
    Recette("controle-nappe-csound", "Nappe / pad",
            instruments("csound", 74, AVEC_PONT, "re majeur", _nappe(89)), -6, sous_ensemble=True, controle=True,
            secondes=24),
    Recette("controle-mix-csound", "Mix / bus complet",
            instruments("csound", 104, CONTINU, "mi mineur", GROUPE, "funk"), -1, sous_ensemble=True,
            controle=True, secondes=24),
    Recette("controle-mix-singularity-journey", "Mix / bus complet",
            morceau("singularity", [_SINGULARITY + "A New Journey.ogg"], 30), -1, controle=True),
    Recette("controle-mix-singularity-awakening", "Mix / bus complet",
            morceau("singularity", [_SINGULARITY + "Awakening.ogg"], 30), -1, controle=True),
]

# Les familles que le son peut dire ; les autres ne viennent que du nom.
FAMILLES_DU_SON = ["Kick", "Caisse claire / clap", "Charley / cymbales", "Percussions / kit", "Basse / 808",
                   "Voix", "Nappe / pad", "Mix / bus complet"]
