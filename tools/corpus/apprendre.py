#!/usr/bin/env python3
"""Apprend le modèle de la reconnaissance par le son sur le corpus, et mesure ce qu'il vaut sur des sources
qu'il n'a jamais entendues.

Usage : apprendre.py TALVE_TRAITS DOSSIER [--ecrire] [--tenu] [-j N]
  --ecrire : réécrit src/familles/coefficients_son.cpp et tests/familles/cas_modele_son.h, appris sur tout
             le corpus ; la même entrée donne toujours les mêmes octets.
  --tenu   : chaque source du corpus (une banque, un kit, une voix, un paquet de musique) tenue à l'écart à son
             tour : appris sur les autres, essayé sur elle. Imprime la table de confusion de ces essais, le taux
             de réponses justes par famille, et celui des réponses fausses que la fenêtre dirait « sûr »."""
import argparse
import collections
import concurrent.futures
import json
import os
import subprocess
import sys

import modele
from rapport import ABREGES, lire_corpus
from recettes import FAMILLES_DU_SON

RACINE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Les mêmes réglages que src/familles/reconnaissance_son.cpp et confiance.h.
PROBABILITE_MINIMUM = 0.4
CONFIANCE_MAXIMUM = 0.9
CONFIANCE_SURE = 0.8
INCERTAIN = "Instrument (pas sûr)"
# Comme niveauImmobile (modele_son.cpp) : ni punch ni attaques, pas de batterie. Entrées 10 et 11.
COUPS_IMMOBILE = 1.5
ATTAQUES_IMMOBILE = 0.5
BATTERIES = FAMILLES_DU_SON[:4]
# Les familles du modèle dans l'ordre de famillesDuSon (modele_son.cpp), avec leur nom dans le code.
FAMILLES = list(zip(FAMILLES_DU_SON, ["kick", "caisseClaire", "charley", "percussions", "basse", "voix", "nappe",
                                      "mix"]))


def entrees(traits, chemin):
    echantillons = subprocess.run(["sox", chemin, "-t", "f32", "-c", "2", "-r", "48000", "-"], check=True,
                                  capture_output=True).stdout
    sortie = subprocess.run([traits, "48000", "Audio 1"], input=echantillons, check=True,
                            capture_output=True).stdout
    return json.loads(sortie)["entrees"]


def reponse(m, x):
    """Ce que familleDuSon répond : (famille, confiance)."""
    immobile = x[10] < COUPS_IMMOBILE and x[11] < ATTAQUES_IMMOBILE
    p = m.probabilites(x, BATTERIES if immobile else ())
    k = max(range(len(p)), key=lambda i: p[i])  # la première des égales, comme std::max_element
    if p[k] < PROBABILITE_MINIMUM:
        return INCERTAIN, p[k]
    return m.familles[k], min(p[k], CONFIANCE_MAXIMUM)


def tenir_a_l_ecart(exemples):
    """(nom, attendue, source, obtenue, confiance) pour chaque fichier, appris sans sa source."""
    resultats = []
    for source in sorted({s for _, _, s, _ in exemples}):
        autres = [(x, f) for _, f, s, x in exemples if s != source]
        m = modele.apprendre(autres, FAMILLES_DU_SON)
        for nom, f, s, x in exemples:
            if s == source:
                resultats.append((nom, f, s, *reponse(m, x)))
    return resultats


def imprimer_tenu(resultats):
    colonnes = list(ABREGES)
    print(f"{'attendu':<24}" + "".join(f"{ABREGES[c]:>7}" for c in colonnes) + "   juste")
    for famille in FAMILLES_DU_SON:
        obtenus = collections.Counter(r[3] for r in resultats if r[1] == famille)
        total = sum(obtenus.values())
        cellules = "".join(f"{obtenus[c] or '.':>7}" for c in colonnes)
        print(f"{famille:<24}{cellules}   {obtenus[famille]}/{total} {100 * obtenus[famille] / total:4.0f} %")
    justes = sum(r[3] == r[1] for r in resultats)
    faux_surs = [r for r in resultats if r[3] != r[1] and r[3] != INCERTAIN and r[4] >= CONFIANCE_SURE]
    incertains = sum(r[3] == INCERTAIN for r in resultats)
    sources = len({r[2] for r in resultats})
    print(f"\ntenu à l'écart, {sources} sources : {justes}/{len(resultats)} justes "
          f"({100 * justes / len(resultats):.1f} %), {incertains} « pas sûr », "
          f"{len(faux_surs)} fausses dites « sûr » ({100 * len(faux_surs) / len(resultats):.1f} % des fichiers)")
    for nom, f, s, obtenue, c in resultats:
        if obtenue != f:
            print(f"  ✗ {nom:<30} {s:<22} {ABREGES[obtenue]:>7} {c:.2f}")


def cpp(v):
    return repr(float(v))


def ecrire(m, exemples):
    lignes = ["// Écrit par tools/corpus/apprendre.py --ecrire, appris sur le corpus d'instruments : ne pas retoucher.",
              '#include "familles/modele_son.h"', "", "namespace talve {", "", "const ModeleSon modeleSon = {"]
    lignes.append("    {" + ", ".join(cpp(v) for v in m.centre) + "},")
    lignes.append("    {" + ", ".join(cpp(v) for v in m.echelle) + "},")
    lignes.append("    {{")
    for (famille, _), w in zip(FAMILLES, m.poids):
        lignes.append(f"        // {famille}")
        lignes.append("        {" + ", ".join(cpp(v) for v in w) + "},")
    lignes.append("    }},")
    lignes.append("    {" + ", ".join(cpp(v) for v in m.biais) + "},")
    lignes += ["};", "", "} // namespace talve", ""]
    with open(os.path.join(RACINE, "src/familles/coefficients_son.cpp"), "w", encoding="utf-8") as f:
        f.write("\n".join(lignes))
    # Un fichier par famille : ses entrées et les scores que ce script calcule, que le test du plug-in doit
    # retrouver au bit près.
    cas = ["// Écrit par tools/corpus/apprendre.py --ecrire : un fichier du corpus par famille, ses entrées et les",
           "// scores du modèle calculés en Python.", "#pragma once", "#include \"familles/modele_son.h\"", "",
           "struct CasModeleSon {", "    const char* fichier;", "    talve::EntreesSon entrees;",
           "    talve::ScoresSon scores;", "};", "", "inline const CasModeleSon casModeleSon[] = {"]
    for famille, _ in FAMILLES:
        nom, _, _, x = next(e for e in exemples if e[1] == famille)
        cas.append(f'    {{"{nom}",')
        cas.append("     {" + ", ".join(cpp(v) for v in x) + "},")
        cas.append("     {" + ", ".join(cpp(v) for v in m.scores(x)) + "}},")
    cas += ["};", ""]
    with open(os.path.join(RACINE, "tests/familles/cas_modele_son.h"), "w", encoding="utf-8") as f:
        f.write("\n".join(cas))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("traits")
    p.add_argument("dossier")
    p.add_argument("--ecrire", action="store_true")
    p.add_argument("--tenu", action="store_true")
    p.add_argument("-j", type=int, default=os.cpu_count() or 1)
    a = p.parse_args()

    lignes = [l for l in lire_corpus(a.dossier) if l[1] in FAMILLES_DU_SON]
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.j) as ouvriers:
        vecteurs = list(ouvriers.map(lambda l: entrees(a.traits, os.path.join(a.dossier, l[0] + ".wav")), lignes))
    exemples = [(nom, famille, source, x) for (nom, famille, source), x in zip(lignes, vecteurs)]
    if a.tenu:
        imprimer_tenu(tenir_a_l_ecart(exemples))
    if a.ecrire:
        ecrire(modele.apprendre([(x, f) for _, f, _, x in exemples], FAMILLES_DU_SON), exemples)
    return 0


if __name__ == "__main__":
    sys.exit(main())
