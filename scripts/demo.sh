#!/usr/bin/env bash
# Construit le plug-in et montre ce qu'un hôte en voit.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh

installer_paquets
construire build
./build/talve_hote_console
