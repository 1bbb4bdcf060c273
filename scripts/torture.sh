#!/usr/bin/env bash
# torture.sh GRAINE MINUTES [asan|tsan] : le vrai paquet sous un hôte hostile, pendant MINUTES minutes
# de son (vingt fois plus vite que le temps réel), dans un écran X virtuel. Sans troisième argument,
# sur la construction Release de build/ ; avec asan ou tsan, sur une construction instrumentée à part.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh
graine="${1:?graine}"
minutes="${2:?minutes de son}"
mode="${3:-}"

installer_paquets
case "$mode" in
    "") dossier=build; construire "$dossier" ;;
    asan) dossier=build-torture-asan
          construire "$dossier" -DTALVE_TESTS=OFF -DTALVE_BENCH=OFF -DTALVE_SANITIZE=address -DCMAKE_BUILD_TYPE=RelWithDebInfo
          export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ;;
    tsan) dossier=build-torture-tsan
          construire "$dossier" -DTALVE_TESTS=OFF -DTALVE_BENCH=OFF -DTALVE_SANITIZE=thread -DCMAKE_BUILD_TYPE=RelWithDebInfo
          export TSAN_OPTIONS=halt_on_error=1 ;;
    *) echo "mode inconnu : $mode (asan ou tsan)" >&2; exit 2 ;;
esac
xvfb-run -a "./$dossier/talve_torture" --graine "$graine" --minutes "$minutes"
