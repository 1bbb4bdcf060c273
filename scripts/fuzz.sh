#!/usr/bin/env bash
# fuzz.sh [SECONDES] : fait tourner la cible libFuzzer du chargeur d'état (construite dans build-asan/)
# sur le corpus du dépôt et les graines hostiles ; échoue sur tout plantage, fuite ou rapport d'un
# sanitizer, et sur toute entrée que le chargeur met plus de 2 s à lire ou qui lui fait dépasser 512 Mo.
set -euo pipefail
cd "$(dirname "$0")/.."
duree="${1:-60}"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# Le corpus du dépôt n'est que lu ; ce que le fuzzer découvre reste dans le dossier de travail, et une
# entrée fautive est gardée dans build-asan/artefacts pour la rejouer. Les entrées vont jusqu'au-delà
# de la taille maximale d'un état (64 Kio), pour que le refus des trop gros soit essayé lui aussi.
mkdir -p build-asan/artefacts "$travail/decouvertes" "$travail/graines"
./build-asan/tests/fuzz/graines_etat "$travail/graines"
ASAN_OPTIONS=detect_leaks=1 ./build-asan/tests/fuzz/fuzz_etat -max_total_time="$duree" -timeout=2 -rss_limit_mb=512 \
    -max_len=70000 -dict=tests/fuzz/etat.dict -artifact_prefix=build-asan/artefacts/ -print_final_stats=1 \
    "$travail/decouvertes" tests/fuzz/corpus "$travail/graines" 2>&1 | tee "$travail/journal" | tail -n 40
# La couverture atteinte, que le dictionnaire recommandé repousse hors des dernières lignes.
grep -a "DONE" "$travail/journal" || true
