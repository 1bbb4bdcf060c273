#!/usr/bin/env bash
# La reconnaissance par le son mesurée sur des instruments réels. Le corpus est construit une fois (en cache,
# sous ~/.cache/talve/corpus), puis :
#   1. chaque source (une banque, un kit, une voix, un paquet de musique) est tenue à l'écart à son tour : le
#      modèle appris sur les autres est essayé sur elle ; la table de confusion de ces essais, puis celle du
#      lot de contrôle, que le modèle n'apprend jamais ;
#   2. le vrai paquet écoute chaque fichier sous un nom neutre (« Audio N ») et doit répondre comme le modèle ;
#   3. la table du vrai paquet sur tout le corpus, modèle appris compris (--detail : une ligne par fichier).
# TALVE=chemin/vers/talve mesure un autre outil construit (sinon build/talve est construit, avec talve_traits).
# Le modèle se réapprend par tools/corpus/apprendre.py build/tools/traits/talve_traits DOSSIER --ecrire.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh

installer_paquets $(paquets_corpus)
if [ -z "${TALVE:-}" ]; then
    CIBLES="Talve_VST3 talve talve_traits" construire build
    TALVE=build/talve
fi
dossier=$(python3 tools/corpus/corpus.py | tail -n 1)
echo "== Tenu à l'écart, source par source"
python3 tools/corpus/apprendre.py build/tools/traits/talve_traits "$dossier" --tenu --paquet "$TALVE"
echo
echo "== Le vrai paquet sur tout le corpus (les fichiers du lot appris compris : ce n'est pas un résultat)"
python3 tools/corpus/rapport.py "$TALVE" "$dossier" "$@"
