#!/usr/bin/env bash
# fuzz.sh [SECONDES] : fait tourner la cible libFuzzer du chargeur d'état (construite dans build-fuzz/)
# sur le corpus du dépôt ; échoue sur tout plantage, fuite ou rapport d'un sanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
duree="${1:-60}"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# Le corpus du dépôt n'est que lu ; ce que le fuzzer découvre reste dans le dossier de travail, et
# une entrée qui fait tomber le chargeur, ou qui le retient plus de 10 s, est gardée dans build-fuzz/artefacts pour la rejouer.
mkdir -p build-fuzz/artefacts
ASAN_OPTIONS=detect_leaks=1 ./build-fuzz/tests/fuzz/fuzz_etat -max_total_time="$duree" -timeout=10 -max_len=16384 \
    -artifact_prefix=build-fuzz/artefacts/ -print_final_stats=1 "$travail" tests/fuzz/corpus 2>&1 | tail -n 40
