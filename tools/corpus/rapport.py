#!/usr/bin/env python3
"""Fait écouter chaque fichier du corpus au vrai paquet, sous un nom neutre, et imprime la table de confusion.

Usage : rapport.py TALVE DOSSIER [-j N] [--detail] [--coeur]
Code de sortie 1 si l'outil échoue sur un fichier ; sinon 0, la table et les taux disent ce qui marche."""
import argparse
import collections
import concurrent.futures
import json
import os
import subprocess
import sys

from recettes import FAMILLES_DU_SON

ABREGES = {
    "Kick": "kick", "Caisse claire / clap": "caisse", "Charley / cymbales": "charl", "Percussions / kit": "kit",
    "Basse / 808": "basse", "Voix": "voix", "Guitare / cordes pincées": "guit", "Piano / clavier / synthé": "piano",
    "Nappe / pad": "nappe", "Cuivres": "cuiv", "Cordes": "cordes", "Bois / flûte": "bois",
    "Mix / bus complet": "mix", "Instrument (pas sûr)": "?",
}


class Echec(Exception):
    pass


def analyser(talve, chemin, numero):
    """Ce que le vrai paquet apprend du fichier, la piste nommée « Audio N » comme dans une station neuve."""
    fait = subprocess.run([talve, "analyse", chemin, "--piste", f"Audio {numero}", "--json"],
                          capture_output=True, text=True)
    if fait.returncode != 0:
        raise Echec(f"{os.path.basename(chemin)} : talve a échoué ({fait.returncode}) : {fait.stderr.strip()}")
    return json.loads(fait.stdout)


def analyser_coeur(traits, chemin, numero):
    """La même écoute par le cœur seul (talve_traits) : pour la mise au point, sans le paquet."""
    echantillons = subprocess.run(["sox", chemin, "-t", "f32", "-c", "2", "-r", "48000", "-"], check=True,
                                  capture_output=True).stdout
    sortie = subprocess.run([traits, "48000", f"Audio {numero}"], input=echantillons, check=True,
                            capture_output=True).stdout
    return json.loads(sortie)


def lire_corpus(dossier):
    with open(os.path.join(dossier, "corpus.tsv"), encoding="utf-8") as f:
        # nom, famille, source, « appris » ou « controle »
        return [ligne.rstrip("\n").split("\t") for ligne in f if ligne.strip()]


def imprimer_table(lignes, resultats):
    colonnes = list(ABREGES)
    attendues = [f for f in colonnes if any(att == f for _, att, *_ in lignes)]
    print(f"{'attendu':<24}" + "".join(f"{ABREGES[c]:>7}" for c in colonnes) + "   juste")
    for famille in attendues:
        obtenus = collections.Counter(resultats[nom]["instrument"] for nom, att, *_ in lignes if att == famille)
        total = sum(obtenus.values())
        cellules = "".join(f"{obtenus[c] or '.':>7}" for c in colonnes)
        juste = f"{obtenus[famille]}/{total} {100 * obtenus[famille] / total:4.0f} %"
        print(f"{famille:<24}{cellules}   {juste if famille in FAMILLES_DU_SON else '(nom seul)'}")


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("talve")
    p.add_argument("dossier")
    # L'outil attend surtout (il joue le fichier vingt fois plus vite que le temps réel) : deux par cœur.
    p.add_argument("-j", type=int, default=2 * (os.cpu_count() or 1))
    p.add_argument("--detail", action="store_true", help="une ligne par fichier, avec ses traits")
    p.add_argument("--coeur", action="store_true", help="TALVE est talve_traits : le cœur seul, sans le paquet")
    a = p.parse_args()
    ecouter = analyser_coeur if a.coeur else analyser

    lignes = lire_corpus(a.dossier)
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.j) as ouvriers:
        travaux = {nom: ouvriers.submit(ecouter, a.talve, os.path.join(a.dossier, nom + ".wav"), i + 1)
                   for i, (nom, *_) in enumerate(lignes)}
        try:
            resultats = {nom: t.result() for nom, t in travaux.items()}
        except Echec as e:
            print(e, file=sys.stderr)
            return 1

    if a.detail:
        for nom, attendu, *_ in lignes:
            r = resultats[nom]
            traits = " ".join(f"{k}={v:.3g}" for k, v in r.get("traits", {}).items())
            marque = "  " if r["instrument"] == attendu else "✗ "
            print(f"{marque}{nom:<28} {ABREGES[r['instrument']]:>7} {r['confiance']:.2f}  {traits}")
        print()
    imprimer_table(lignes, resultats)
    return 0


if __name__ == "__main__":
    sys.exit(main())
