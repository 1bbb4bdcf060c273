#!/usr/bin/env bash
# faire-demo.sh DOSSIER_CONSTRUIT : le travail principal sur la piste de démonstration. Le vrai plug-in
# l'écoute, la reconnaît et la corrige ; la piste, son rendu, l'état, la photo de l'éditeur et le rapport
# vont dans DOSSIER_CONSTRUIT/demo. Appelé par demo.sh, et par les tests qui vérifient ce qu'il laisse.
set -euo pipefail
construit="$1"
demo="$construit/demo"
mkdir -p "$demo"
"$construit/talve_piste_demo" "$demo/lead-vox.wav"
"$construit/talve" rendu "$demo/lead-vox.wav" "$demo/lead-vox-corrigee.wav" --piste "Lead Vox" --amount 100 \
    --etat-sortie "$demo/etat.bin" --capture "$demo/editeur.png" >"$demo/rapport.txt"
