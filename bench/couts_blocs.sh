#!/usr/bin/env bash
# couts_blocs.sh [MINUTES] : coût de chaque bloc du fil audio sur des minutes de son où courbes,
# Amount et contournement bougent (p50, p99, p99,9, max), construit dans build-mesures/. Une
# mesure, jamais un test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh

installer_paquets
construire build-mesures -DTALVE_PLUGIN=OFF -DTALVE_TESTS=OFF -DTALVE_BENCH=ON
./build-mesures/bench/talve_couts_blocs "${1:-3}"
