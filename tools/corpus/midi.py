"""Écriture d'un fichier MIDI standard (format 0) : assez pour faire jouer un synthétiseur General MIDI."""
import struct

NOIRE = 480  # tics par noire
CANAL_BATTERIE = 9  # le canal 10 du General MIDI


def _longueur_variable(n):
    octets = [n & 0x7F]
    n >>= 7
    while n:
        octets.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(octets)


class Morceau:
    """Événements datés en noires ; les notes finies avant d'autres commencent au même instant."""

    def __init__(self, tempo):
        self.tempo = tempo
        self.evenements = []  # (tic, ordre, octets) : à tic égal, les fins de note d'abord

    def _ajouter(self, noires, ordre, octets):
        self.evenements.append((round(noires * NOIRE), ordre, bytes(octets)))

    def programme(self, canal, numero, volume=100, pan=64, reverb=40, chorus=0):
        self._ajouter(0, 0, [0xC0 | canal, numero])
        for controle, valeur in ((7, volume), (10, pan), (91, reverb), (93, chorus)):
            self._ajouter(0, 0, [0xB0 | canal, controle, valeur])

    def note(self, canal, hauteur, debut, duree, force):
        force = max(1, min(127, int(force)))
        self._ajouter(debut, 2, [0x90 | canal, hauteur, force])
        self._ajouter(debut + duree, 1, [0x80 | canal, hauteur, 0])

    def octets(self):
        piste = bytearray()
        microsecondes = round(60_000_000 / self.tempo)
        piste += b"\x00\xff\x51\x03" + microsecondes.to_bytes(3, "big")
        precedent = 0
        for tic, _, octets in sorted(self.evenements, key=lambda e: (e[0], e[1])):
            piste += _longueur_variable(tic - precedent) + octets
            precedent = tic
        piste += b"\x00\xff\x2f\x00"
        return b"MThd" + struct.pack(">IHHH", 6, 0, 1, NOIRE) + b"MTrk" + struct.pack(">I", len(piste)) + piste

    def ecrire(self, chemin):
        with open(chemin, "wb") as f:
            f.write(self.octets())
