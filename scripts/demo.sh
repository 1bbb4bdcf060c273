#!/usr/bin/env bash
# Installe, construit, puis fait le travail principal sur une piste de démonstration : le vrai plug-in
# l'écoute, la reconnaît et la corrige ; la piste, son rendu, l'état et la photo de l'éditeur vont dans build/demo.
# N'affiche que les étapes, leurs durées et le résultat : ce que dit apt va dans build/apt.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh

export JOURNAL_APT=build/apt.log
etape "paquets Debian" installer_paquets
# Ce que la démo fait tourner : le plug-in, l'outil et la piste ; les tests se construisent avec test.sh.
CIBLES="Talve_VST3 talve talve_piste_demo" etape "construction du plug-in et de l'outil" construire build
etape "démonstration" ./scripts/faire-demo.sh build
echo
cat build/demo/rapport.txt
echo
echo "Dans build/demo : lead-vox.wav (entrée), lead-vox-corrigee.wav (sortie), etat.bin (état du plug-in),"
echo "editeur.png (l'éditeur du plug-in), rapport.txt (ce rapport)."
bilan_etapes
