#!/usr/bin/env bash
# comparaison.sh [SECONDES] [TOURS] : Talve contre l'égaliseur paramétrique x32 de LSP, chargé par
# lilv dans le même processus, les mêmes 29 cloches dans la même exécution ; chaque ordre du banc
# de Talve, en régime et toutes cloches en rampe. Installe ce qu'il faut (paquets Debian), construit
# le noyau sans JUCE dans build-mesures/ et imprime le tableau. Une mesure, jamais un test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh

installer_paquets lsp-plugins-lv2 liblilv-dev
construire build-mesures -DTALVE_PLUGIN=OFF -DTALVE_TESTS=OFF -DTALVE_BENCH=ON
./build-mesures/bench/talve_comparaison "${1:-20}" "${2:-7}"
