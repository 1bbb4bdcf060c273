#!/usr/bin/env bash
# Construit tout et fait passer tous les tests : le cœur, le plug-in dans l'hôte sans tête,
# puis les tests du cœur sous AddressSanitizer et UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh

installer_paquets
construire build
ctest --test-dir build --output-on-failure -j "$(nproc)"

construire build-asan -DTALVE_PLUGIN=OFF -DTALVE_BENCH=OFF -DTALVE_SANITIZE=address
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -L coeur
