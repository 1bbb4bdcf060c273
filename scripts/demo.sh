#!/usr/bin/env bash
# Installe, construit, puis fait le travail principal sur une piste de démonstration : le vrai plug-in
# l'écoute, la reconnaît et la corrige ; la piste, son rendu, l'état et la photo de l'éditeur vont dans build/demo.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh

installer_paquets
# Ce que la démo fait tourner : le plug-in, l'outil et la piste ; les tests se construisent avec test.sh.
CIBLES="Talve_VST3 talve talve_piste_demo" construire build
./scripts/faire-demo.sh build
cat build/demo/rapport.txt
echo
echo "Dans build/demo : lead-vox.wav (entrée), lead-vox-corrigee.wav (sortie), etat.bin (état du plug-in),"
echo "editeur.png (l'éditeur du plug-in), rapport.txt (ce rapport)."
