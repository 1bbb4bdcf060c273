#!/usr/bin/env bash
# La reconnaissance par le son mesurée sur des instruments réels : le corpus est construit une fois (en cache,
# sous ~/.cache/talve/corpus), puis chaque fichier est écouté par le vrai paquet sous un nom neutre (« Audio N »)
# et la table de confusion s'imprime. --detail ajoute une ligne par fichier avec ses traits.
# TALVE=chemin/vers/talve mesure un autre outil construit (sinon build/talve est construit).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh

installer_paquets $(paquets_corpus)
if [ -z "${TALVE:-}" ]; then
    construire build
    TALVE=build/talve
fi
dossier=$(python3 tools/corpus/corpus.py | tail -n 1)
python3 tools/corpus/rapport.py "$TALVE" "$dossier" "$@"
