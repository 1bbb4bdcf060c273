#!/usr/bin/env python3
"""Apprend le modèle de la reconnaissance par le son sur le corpus, et mesure ce qu'il vaut sur des sources
qu'il n'a jamais entendues.

Usage : apprendre.py TALVE_TRAITS DOSSIER [--ecrire] [--tenu] [--paquet TALVE] [--avant TRAITS --sources S,…] [-j N]
  --ecrire : réécrit src/familles/coefficients_son.cpp et tests/familles/cas_modele_son.h, appris sur tout
             le corpus ; la même entrée donne toujours les mêmes octets.
  --tenu   : chaque source du corpus (une banque, un kit, une voix, un paquet de musique) tenue à l'écart à son
             tour : appris sur les autres, essayé sur elle. Imprime la table de confusion de ces essais, le taux
             de réponses justes par famille, et celui des réponses fausses que la fenêtre dirait « sûr » ; puis
             le lot de contrôle, que le modèle n'apprend jamais.
  --paquet : fait écouter chaque fichier au vrai paquet (l'outil talve, sous un nom neutre) et vérifie qu'il
             répond comme le modèle appris ici : même famille, même confiance.
  --avant  : un autre talve_traits (construit sur un commit plus ancien) répond sur les fichiers des sources
             données, que ses règles n'ont jamais entendues ; le modèle d'ici y répond tenu à l'écart."""
import argparse
import collections
import concurrent.futures
import json
import os
import subprocess
import sys

import modele
from rapport import ABREGES, analyser, lire_corpus
from recettes import FAMILLES_DU_SON

RACINE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Les mêmes réglages que src/familles/reconnaissance_son.cpp et confiance.h.
PROBABILITE_MINIMUM = 0.4
CONFIANCE_MAXIMUM = 0.9
CONFIANCE_INCERTAINE = 0.35
CONFIANCE_SURE = 0.8
INCERTAIN = "Instrument (pas sûr)"
# Comme niveauImmobile (modele_son.cpp) : ni punch ni attaques, pas de batterie. Entrées 10 et 11.
COUPS_IMMOBILE = 1.5
ATTAQUES_IMMOBILE = 0.5
BATTERIES = FAMILLES_DU_SON[:4]
# Les lignes du modèle dans l'ordre de famillesDuSon (modele_son.cpp) ; les instruments que seul le nom dit
# apprennent la dernière, « Instrument (pas sûr) ».
LIGNES = FAMILLES_DU_SON + [INCERTAIN]


def ligne(famille):
    return famille if famille in FAMILLES_DU_SON else INCERTAIN


def ecouter(traits, chemin):
    echantillons = subprocess.run(["sox", chemin, "-t", "f32", "-c", "2", "-r", "48000", "-"], check=True,
                                  capture_output=True).stdout
    sortie = subprocess.run([traits, "48000", "Audio 1"], input=echantillons, check=True,
                            capture_output=True).stdout
    return json.loads(sortie)


def entrees(traits, chemin):
    return ecouter(traits, chemin)["entrees"]


def reponse(m, x):
    """Ce que familleDuSon répond : (famille, confiance)."""
    immobile = x[10] < COUPS_IMMOBILE and x[11] < ATTAQUES_IMMOBILE
    p = m.probabilites(x, BATTERIES if immobile else ())
    k = max(range(len(p)), key=lambda i: p[i])  # la première des égales, comme std::max_element
    if p[k] < PROBABILITE_MINIMUM or m.familles[k] == INCERTAIN:
        return INCERTAIN, min(p[k], CONFIANCE_INCERTAINE)
    return m.familles[k], min(p[k], CONFIANCE_MAXIMUM)


def tenir_a_l_ecart(exemples):
    """(nom, attendue, source, obtenue, confiance) pour chaque fichier, appris sans sa source."""
    resultats = []
    for source in sorted({s for _, _, s, _ in exemples}):
        autres = [(x, ligne(f)) for _, f, s, x in exemples if s != source]
        m = modele.apprendre(autres, LIGNES)
        for nom, f, s, x in exemples:
            if s == source:
                resultats.append((nom, f, s, *reponse(m, x)))
    return resultats


def imprimer_tenu(resultats):
    """La table de confusion ; les justes et les fausses « sûr » comptées sur les familles que le son sait dire,
    les instruments que seul le nom dit à part (juste : « pas sûr »)."""
    colonnes = list(ABREGES)
    print(f"{'attendu':<24}" + "".join(f"{ABREGES[c]:>7}" for c in colonnes) + "   juste")
    rangees = FAMILLES_DU_SON + ["autres instruments"]
    for rangee in rangees:
        siens = [r for r in resultats if (r[1] if r[1] in FAMILLES_DU_SON else "autres instruments") == rangee]
        if not siens:
            continue
        obtenus = collections.Counter(r[3] for r in siens)
        attendue = ligne(siens[0][1])
        cellules = "".join(f"{obtenus[c] or '.':>7}" for c in colonnes)
        justes = obtenus[attendue]
        print(f"{rangee:<24}{cellules}   {justes}/{len(siens)} {100 * justes / len(siens):4.0f} %")
    du_son = [r for r in resultats if r[1] in FAMILLES_DU_SON]
    autres = [r for r in resultats if r[1] not in FAMILLES_DU_SON]
    justes = sum(r[3] == r[1] for r in du_son)
    faux_surs = [r for r in resultats if r[3] != ligne(r[1]) and r[4] >= CONFIANCE_SURE]
    sources = len({r[2] for r in resultats})
    print(f"\n{sources} sources ; familles que le son sait dire : {justes}/{len(du_son)} justes "
          f"({100 * justes / len(du_son):.1f} %), {sum(r[3] == INCERTAIN for r in du_son)} « pas sûr »")
    if autres:
        print(f"instruments que seul le nom dit : {sum(r[3] == INCERTAIN for r in autres)}/{len(autres)} dits "
              f"« pas sûr »")
    print(f"réponses fausses dites « sûr » : {len(faux_surs)}/{len(resultats)} fichiers "
          f"({100 * len(faux_surs) / len(resultats):.1f} %)")
    for nom, f, s, obtenue, c in resultats:
        if obtenue != ligne(f):
            print(f"  ✗ {nom:<34} {s:<20} {ABREGES[obtenue]:>7} {c:.2f}")


def comparer_au_paquet(talve, dossier, m, exemples, j):
    """Le vrai paquet et le modèle d'ici doivent répondre pareil : sinon le modèle mesuré n'est pas celui qui
    tourne (coefficients pas régénérés, ou calcul qui diverge)."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=j) as ouvriers:
        rapports = list(ouvriers.map(lambda e: analyser(talve, os.path.join(dossier, e[0] + ".wav"), 1), exemples))
    ecarts = 0
    for (nom, _, _, x), r in zip(exemples, rapports):
        famille, confiance = reponse(m, x)
        if r["instrument"] != famille or abs(r["confiance"] - confiance) > 0.0005:
            ecarts += 1
            print(f"  ≠ {nom} : le paquet dit {r['instrument']} {r['confiance']}, "
                  f"le modèle {famille} {confiance:.3f}")
    print(f"\nle vrai paquet et le modèle : {len(exemples) - ecarts}/{len(exemples)} réponses identiques")
    return ecarts == 0


def comparer_a_avant(traits, dossier, resultats, sources, j):
    """Sur les fichiers des sources données : l'ancienne reconnaissance, et ce modèle tenu à l'écart."""
    choisis = [r for r in resultats if r[2] in sources and r[1] in FAMILLES_DU_SON]
    with concurrent.futures.ThreadPoolExecutor(max_workers=j) as ouvriers:
        avant = list(ouvriers.map(lambda r: ecouter(traits, os.path.join(dossier, r[0] + ".wav")), choisis))
    justes_avant = [a["instrument"] == r[1] for r, a in zip(choisis, avant)]
    moyenne = lambda v: sum(v) / max(1, len(v))
    print(f"\n{len(choisis)} fichiers de {len(sources)} sources : avant {sum(justes_avant)} justes "
          f"({100 * moyenne(justes_avant):.1f} %, confiance moyenne "
          f"{moyenne([a['confiance'] for a, ok in zip(avant, justes_avant) if ok]):.2f} juste, "
          f"{moyenne([a['confiance'] for a, ok in zip(avant, justes_avant) if not ok]):.2f} fausse) ; "
          f"ce modèle, tenu à l'écart, {sum(r[3] == r[1] for r in choisis)} justes")


def cpp(v):
    return repr(float(v))


def ecrire(m, exemples):
    lignes = ["// Écrit par tools/corpus/apprendre.py --ecrire, appris sur le corpus d'instruments.",
              '#include "familles/modele_son.h"', "", "namespace talve {", "", "const ModeleSon modeleSon = {"]
    lignes.append("    {" + ", ".join(cpp(v) for v in m.centre) + "},")
    lignes.append("    {" + ", ".join(cpp(v) for v in m.echelle) + "},")
    lignes.append("    {{")
    for famille, w in zip(LIGNES, m.poids):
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
    for famille in LIGNES:
        nom, _, _, x = next(e for e in exemples if ligne(e[1]) == famille)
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
    p.add_argument("--paquet", metavar="TALVE")
    p.add_argument("--avant", metavar="TRAITS")
    p.add_argument("--sources", default="")
    p.add_argument("-j", type=int, default=os.cpu_count() or 1)
    a = p.parse_args()

    lignes = lire_corpus(a.dossier)
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.j) as ouvriers:
        vecteurs = list(ouvriers.map(lambda l: entrees(a.traits, os.path.join(a.dossier, l[0] + ".wav")), lignes))
    exemples = [(nom, famille, source, x) for (nom, famille, source, lot), x in zip(lignes, vecteurs)
                if lot == "appris"]
    controles = [(nom, famille, source, x) for (nom, famille, source, lot), x in zip(lignes, vecteurs)
                 if lot == "controle"]
    m = modele.apprendre([(x, ligne(f)) for _, f, _, x in exemples], LIGNES)
    if a.tenu or a.avant:
        tenus = tenir_a_l_ecart(exemples)
        jamais = [(nom, f, s, *reponse(m, x)) for nom, f, s, x in controles]
    if a.tenu:
        imprimer_tenu(tenus)
        if controles:
            print("\nLot de contrôle, jamais appris (le modèle appris sur tout le reste) :")
            imprimer_tenu(jamais)
    if a.avant:
        comparer_a_avant(a.avant, a.dossier, tenus + jamais, set(a.sources.split(",")), a.j)
    if a.ecrire:
        ecrire(m, exemples)
    if a.paquet and not comparer_au_paquet(a.paquet, a.dossier, m, exemples + controles, a.j):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
