"""Les rôles d'une batterie, leurs notes General MIDI et leurs échantillons dans les kits de Hydrogen."""

NOTES_GM = {"kick": 36, "caisse": 38, "clap": 39, "charley": 42, "ouvert": 46, "crash": 49, "ride": 51,
            "tom": 45}

# Par rôle : l'échantillon d'un coup fort, moyen et fantôme.
KITS = {
    "GMRockKit": {
        "kick": ("Kick-Hardest.wav", "Kick-Med.wav", "Kick-Soft.wav"),
        "caisse": ("Snare-Hard.wav", "Snare-Med.wav", "Snare-Softest.wav"),
        "clap": ("HandClap.wav",) * 3,
        "charley": ("HatClosed-Hard.wav", "HatClosed-Med.wav", "HatClosed-Soft.wav"),
        "ouvert": ("HatOpen-Hard.wav", "HatOpen-Med.wav", "HatOpen-Soft.wav"),
        "ride": ("Ride-Hard.wav", "Ride-Med.wav", "Ride-Soft.wav"),
        "crash": ("Crash-Hard.wav", "Crash-Med.wav", "Crash-Soft.wav"),
        "tom": ("Tom1-Hard.wav", "Tom1-Med.wav", "Tom1-Soft.wav"),
    },
    "TR808EmulationKit": {
        "kick": ("808_Kick_Long.flac",) * 3,
        "caisse": ("808_Snare_1.flac",) * 3,
        "clap": ("808_Clap.flac",) * 3,
        "charley": ("808_Hat_Closed.flac",) * 3,
        "ouvert": ("808_Hat_Open.flac",) * 3,
        "crash": ("808_Cymbal.flac",) * 3,
        "tom": ("808_Tom_Low.flac",) * 3,
    },
    "The Black Pearl 1.0": {
        "kick": ("PearlKick-Hardest.wav", "PearlKick-Med.wav", "PearlKick-Soft.wav"),
        "caisse": ("PearlSnare-Hard.wav", "PearlSnare-Med.wav", "PearlSnare-Softest.wav"),
        "clap": ("HandClap.wav",) * 3,
        "charley": ("SabianHatClosed-Hard.wav", "SabianHatClosed-Med.wav", "SabianHatClosed-Soft.wav"),
        "ouvert": ("SabianHatOpen-Hard.wav", "SabianHatOpen-Med.wav", "SabianHatOpen-Soft.wav"),
        "ride": ("PaisteRide-Hard.wav", "PaisteRide-Med.wav", "PaisteRide-Soft.wav"),
        "crash": ("SabianCrash-Hard.wav", "SabianCrash-Med.wav", "SabianCrash-Soft.wav"),
        "tom": ("PearlTom1-Hard.wav", "PearlTom1-Med.wav", "PearlTom1-Soft.wav"),
    },
    "ColomboAcousticDrumkit": {
        "kick": ("bassdrum-4mics-br-stereo-normal3.flac", "bassdrum-4mics-br-stereo-soft4.flac",
                 "bassdrum-4mics-br-stereo-soft2.flac"),
        "caisse": ("snare-opaque-2mics_normal-shot1.flac", "snare-opaque-normal-mic-normal_shot2.flac",
                   "snare-opaque-normal-mic-normal_shot3.flac"),
        "clap": ("stick-rim-9.flac",) * 3,
        "charley": ("hihat-closed-1.flac", "hihat-closed-4.flac", "hihat-closed-6.flac"),
        "ouvert": ("hihat-open-1.flac", "hihat-open-4.flac", "hihat-open-5.flac"),
        "ride": ("crash20i__ride4.flac", "crash16i__ride2.flac", "crash16i__ride2.flac"),
        "crash": ("crash16i__crash1.flac", "crash20i__crash.flac", "crash20i__crash.flac"),
        "tom": ("tom-mid-1.flac",) * 3,
    },
    "HardElectro1": {
        "kick": ("HardHse_K_02.flac", "PowR_BD_1.flac", "PowR_BD_1.flac"),
        "caisse": ("PowR_SN_1.flac",) * 3,
        "clap": ("Clap_1.flac", "Amp_Clap_1.flac", "Amp_Clap_1.flac"),
        "charley": ("Hard_CHH_01.flac", "Hard_CHH_02.flac", "CHH_1.flac"),
        "ouvert": ("Hard_Hse_OHH_1.flac",) * 3,
        "crash": ("Hard_Hse_OHH_1.flac",) * 3,
    },
    "BJA_Pacific": {
        "kick": ("BD_01.aiff", "BD_04.aiff", "BD_08.aiff"),
        "caisse": ("SN3_01.aiff", "SN3_02.aiff", "SN3_04.aiff"),
        "charley": ("HH_01.aiff", "HH_04.aiff", "HH_08.aiff"),
        "ouvert": ("HH3_01.aiff", "HH3_02.aiff", "HH3_03.aiff"),
        "ride": ("RD_01.aiff", "RD_03.aiff", "RD_06.aiff"),
        "crash": ("RD2_01.aiff",) * 3,
    },
    "Millo_MultiLayered2": {
        "kick": ("bd_05.flac", "bd_03.flac", "bd_01.flac"),
        "caisse": ("jsnare_05.flac", "jsnare_03.flac", "jsnare_01.flac"),
        "clap": ("clap_04.flac", "clap_02.flac", "clap_01.flac"),
        "charley": ("hhclosed_05.flac", "hhclosed_03.flac", "hhclosed_01.flac"),
        "ouvert": ("hhopen_03.flac", "hhopen_02.flac", "hhopen_01.flac"),
        "ride": ("ride_05.flac", "ride_03.flac", "ride_01.flac"),
        "crash": ("crash_05.flac", "crash_03.flac", "crash_01.flac"),
    },
    "ForzeeStereo": {
        "kick": ("Kick-4.wav", "Kick-2.wav", "Kick-0.wav"),
        "caisse": ("Snare-4.wav", "Snare-2.wav", "Snare-0.wav"),
        "clap": ("SnareRim-3.wav", "SnareRim-1.wav", "SnareRim-0.wav"),
        "charley": ("HiHatClosed-4.wav", "HiHatClosed-2.wav", "HiHatClosed-0.wav"),
        "ouvert": ("HiHatOpen-3.wav", "HiHatOpen-1.wav", "HiHatOpen-0.wav"),
        "ride": ("RideBow-2.wav", "RideBow-1.wav", "RideBow-0.wav"),
        "crash": ("Crash18-3.wav", "Crash18-1.wav", "Crash18-0.wav"),
    },
    "ElectricEmpireKit": {
        "kick": ("EE_Kick_Hard_1.flac", "EE_Kick_Lite_1.flac", "EE_Kick_Lite_2.flac"),
        "caisse": ("EE_Snare_1.flac", "EE_Snare_2.flac", "EE_Snare_3.flac"),
        "clap": ("EE_Clap_Hard.flac", "EE_Clap.flac", "EE_Clap.flac"),
        "charley": ("EE_Hat_Cl_Dirty.flac", "EE_Hat_Cl_Bs.flac", "EE_Hat_Low.flac"),
        "ouvert": ("EE_Hat_Op_Dirty.flac",) * 3,
        "crash": ("EE_Hat_Ring_1.flac",) * 3,
    },
    "VariBreaks": {
        "kick": ("VP Kick 1.flac", "VP Kick 2.flac", "VP Kick 3.flac"),
        "caisse": ("VP Snare 1.flac", "VP Snare 2.flac", "VP Snare 3.flac"),
        "clap": ("VP Click.flac",) * 3,
        "charley": ("VP Hat 1 Cl.flac", "VP Hat 2 Cl.flac", "VP Hat 3 Cl.flac"),
        "ouvert": ("VP Hat 1 Op.flac",) * 3,
        "crash": ("VP Hat 1 Op.flac",) * 3,
        "tom": ("VP Tom Mid.flac",) * 3,
    },
}

# Les échantillons de batterie de Sonic Pi et de LMMS, rangés comme un kit (chemins absolus).
_SP = "/usr/share/sonic-pi/samples/"
_LM = "/usr/share/lmms/samples/drums/"
KITS["SonicPi"] = {
    "kick": (_SP + "bd_haus.flac", _SP + "bd_klub.flac", _SP + "bd_pure.flac"),
    "caisse": (_SP + "drum_snare_hard.flac", _SP + "sn_dolf.flac", _SP + "drum_snare_soft.flac"),
    "clap": (_SP + "perc_snap.flac",) * 3,
    "charley": (_SP + "drum_cymbal_closed.flac", _SP + "drum_cymbal_pedal.flac", _SP + "drum_cymbal_soft.flac"),
    "ouvert": (_SP + "drum_cymbal_open.flac",) * 3,
    "crash": (_SP + "drum_cymbal_hard.flac",) * 3,
    "ride": (_SP + "drum_cymbal_soft.flac",) * 3,
    "tom": (_SP + "drum_tom_mid_hard.flac", _SP + "drum_tom_mid_soft.flac", _SP + "drum_tom_mid_soft.flac"),
}
KITS["LMMS"] = {
    "kick": (_LM + "kick_hard01.ogg", _LM + "kick01.ogg", _LM + "kick_soft01.ogg"),
    "caisse": (_LM + "snare01.ogg", _LM + "snare_acoustic01.ogg", _LM + "snare_muffled01.ogg"),
    "clap": (_LM + "clap01.ogg", _LM + "clap02.ogg", _LM + "clap03.ogg"),
    "charley": (_LM + "hihat_closed01.ogg", _LM + "hihat_closed02.ogg", _LM + "hihat_foot_pedal01.ogg"),
    "ouvert": (_LM + "hihat_opened01.ogg", _LM + "hihat_opened02.ogg", _LM + "hihat_opened03.ogg"),
    "ride": (_LM + "ride01.ogg", _LM + "ride02.ogg", _LM + "ride02.ogg"),
    "crash": (_LM + "crash01.ogg", _LM + "crash02.ogg", _LM + "crash02.ogg"),
    "tom": (_LM + "tom_mid01.ogg",) * 3,
}

# Paquet Debian qui fournit chaque kit.
PAQUET_KIT = {"GMRockKit": "hydrogen-data", "TR808EmulationKit": "hydrogen-data", "SonicPi": "sonic-pi-samples",
              "LMMS": "lmms-common"}
PAQUET_KITS_AUTRES = "hydrogen-drumkits"

# Les grilles : un pas par double croche, x fort, o moyen, g fantôme.
GRILLES = {
    "kick quatre": {"kick": "x...x...x...x..."},
    "kick rock": {"kick": "x......xx.x....."},
    "kick funk": {"kick": "x..x..x...x..o.."},
    "caisse backbeat": {"caisse": "....x.......x..."},
    "caisse fantomes": {"caisse": "....x..g.g..x..g"},
    "clap": {"clap": "....x.......x..."},
    "charley croches": {"charley": "x.o.x.o.x.o.x.o."},
    "charley doubles": {"charley": "xgogxgogxgogxgog", "ouvert": "..............x."},
    "ride": {"ride": "x.o.x.o.x.o.x.o.", "crash": "x..............."},
    "rock": {"kick": "x......xx.x.....", "caisse": "....x.......x...", "charley": "x.o.x.o.x.o.x.o."},
    "funk": {"kick": "x..x..x...x..o..", "caisse": "....x..g.g..x..g", "charley": "xgogxgogxgogxgog"},
    "house": {"kick": "x...x...x...x...", "clap": "....x.......x...", "ouvert": "..x...x...x...x."},
    "ballade": {"kick": "x.......x.x.....", "caisse": "....x.......x...", "ride": "x.o.x.o.x.o.x.o."},
}


def coups_kit(kit, grille, jouees, tempo, rng):
    """Les coups d'une grille sur un kit de Hydrogen : (instant, fichier, gain)."""
    gains = {"x": 1.0, "o": 0.55, "g": 0.2}
    couche = {"x": 0, "o": 1, "g": 2}
    duree_pas = 60.0 / tempo / 4
    coups = []
    for numero, joue in enumerate(jouees):
        if not joue:
            continue
        for role, ligne in GRILLES[grille].items():
            for pas, lettre in enumerate(ligne):
                if lettre in gains:
                    instant = (numero * 16 + pas) * duree_pas + rng.uniform(0, 0.004)
                    gain = gains[lettre] * rng.uniform(0.85, 1.0)
                    coups.append((instant, KITS[kit][role][couche[lettre]], gain))
    return coups


def grille_gm(grille):
    return {NOTES_GM[role]: ligne for role, ligne in GRILLES[grille].items()}
