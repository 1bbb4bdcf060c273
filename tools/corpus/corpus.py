#!/usr/bin/env python3
"""Construit le corpus d'instruments réels une fois pour toutes, dans un cache propre à sa recette.

Usage : corpus.py [--sous-ensemble] [--dossier D] [--paquets] [-j N]
Écrit D/NOM.wav et D/corpus.tsv (nom, famille attendue, source, « appris » ou « controle ») ; imprime D en
dernière ligne."""
import argparse
import concurrent.futures
import os
import shutil
import sys
import tempfile

import recettes
import rendu

# À changer dès qu'une recette change : le cache d'avant n'est alors plus relu.
VERSION = 3


def dossier_par_defaut():
    cache = os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache"))
    return os.path.join(cache, "talve", "corpus", f"v{VERSION}")


def fabriquer(indice, dossier):
    recette = recettes.RECETTES[indice]  # par son rang : une fabrication ne passe pas d'un processus à l'autre
    sortie = os.path.join(dossier, recette.nom + ".wav")
    if os.path.exists(sortie):
        return recette.nom, False
    with tempfile.TemporaryDirectory(prefix="talve-corpus-") as travail:
        brut = recette.fabriquer(travail)
        provisoire = os.path.join(travail, "fini.wav")
        rendu.finir(brut, provisoire, recette.crete, recette.secondes, recette.debut, recette.effets)
        shutil.move(provisoire, sortie)  # un fichier présent est toujours entier
    return recette.nom, True


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--sous-ensemble", action="store_true", help="seulement les fichiers du test rapide")
    p.add_argument("--dossier", default=dossier_par_defaut())
    p.add_argument("--paquets", action="store_true", help="imprime les paquets Debian nécessaires et s'arrête")
    p.add_argument("-j", type=int, default=os.cpu_count() or 1)
    a = p.parse_args()

    rangs = [i for i, r in enumerate(recettes.RECETTES) if r.sous_ensemble or not a.sous_ensemble]
    choisies = [recettes.RECETTES[i] for i in rangs]
    if a.paquets:
        print(" ".join(sorted({"sox", *[x for r in choisies for x in r.paquets()]})))
        return 0
    os.makedirs(a.dossier, exist_ok=True)
    with concurrent.futures.ProcessPoolExecutor(max_workers=a.j) as ouvriers:
        travaux = [ouvriers.submit(fabriquer, i, a.dossier) for i in rangs]
        for t in concurrent.futures.as_completed(travaux):
            nom, neuf = t.result()
            if neuf:
                print(f"fait : {nom}", file=sys.stderr)
    with open(os.path.join(a.dossier, "corpus.tsv"), "w", encoding="utf-8") as f:
        for r in choisies:
            f.write(f"{r.nom}\t{r.famille}\t{r.source}\t{'controle' if r.controle else 'appris'}\n")
    print(a.dossier)
    return 0


if __name__ == "__main__":
    sys.exit(main())
