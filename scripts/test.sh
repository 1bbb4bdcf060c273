#!/usr/bin/env bash
# Construit tout et fait passer tous les tests : le noyau, le plug-in (VST3 et LV2) dans l'hôte sans tête
# et l'éditeur, le module Windows et son installateur sous Wine, le paquet Debian installé puis enlevé ;
# puis le processeur et l'éditeur avec les assertions de JUCE, le noyau sous AddressSanitizer + UBSan, les
# tests à plusieurs fils sous ThreadSanitizer, et une minute de fuzzing du chargeur d'état. Les tests sont
# choisis par leurs étiquettes ctest (tests/CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh
# Un avertissement du code de Talve fait échouer la CI.
export TALVE_AVERTISSEMENTS_ERREURS=ON

# Le sous-ensemble du corpus d'instruments que les tests de l'outil talve font reconnaître.
etape "paquets" installer_paquets $(paquets_corpus --sous-ensemble)
etape "construction" construire build
# L'éditeur et l'hôte ouvrent des fenêtres : un écran X virtuel le temps des tests.
etape "tests" xvfb-run -a ctest --test-dir build --output-on-failure -j "$(nproc)"
# Deux minutes de torture graine fixe (40 min de son) ; les longues et les instrumentées : scripts/torture.sh.
# Elle bat la mesure à 20 fois le temps réel : pendant ce temps, le même plug-in est compilé pour
# Windows et essayé sous Wine (TALVE_SANS_WINDOWS=1 le saute hors CI).
en_fond build/torture.log xvfb-run -a ./build/talve_torture --graine 1 --minutes 40
torture=$!
etape "Windows sous Wine" ./scripts/test-windows.sh
# Pendant que la torture finit : le paquet Debian, installé comme par un utilisateur, essayé, puis enlevé.
etape "paquet Debian" ./scripts/distribution.sh --linux
etape "paquet Debian installé" ./scripts/essai-paquet-debian.sh "build/distribution/talve_$(version_du_projet build)_amd64.deb"
etape "torture (fin)" attendre "$torture" build/torture.log

# Le processeur et l'éditeur construits en Debug : les assertions de JUCE et son détecteur de fuites y
# parlent, et un test qui les fait parler échoue. Seuls ces tests-là sont construits dans cet arbre.
CIBLES="tests_processeur tests_editeur" etape "construction avec les assertions de JUCE" \
    construire build-assertions -DCMAKE_BUILD_TYPE=Debug -DTALVE_BENCH=OFF
etape "tests avec les assertions de JUCE" xvfb-run -a ctest --test-dir build-assertions --output-on-failure \
    -j "$(nproc)" -L 'processeur|editeur'

# Les sanitizers de clang. AddressSanitizer + UBSan pour les tests du noyau et la cible libFuzzer du
# chargeur d'état, dans la même construction ; ThreadSanitizer pour les tests à plusieurs fils.
export CC=clang CXX=clang++
etape "construction ASan + UBSan" construire build-asan -DTALVE_PLUGIN=OFF -DTALVE_BENCH=OFF -DTALVE_FUZZ=ON \
    -DTALVE_SANITIZE=address
etape "tests ASan + UBSan" env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -L noyau
# Le fuzzing n'occupe qu'un cœur : ThreadSanitizer se construit à côté.
en_fond build-asan/fuzzing.log ./scripts/fuzz.sh 60
fuzzing=$!
etape "construction TSan" construire build-tsan -DTALVE_PLUGIN=OFF -DTALVE_BENCH=OFF -DTALVE_SANITIZE=thread
etape "fuzzing (fin)" attendre "$fuzzing" build-asan/fuzzing.log
etape "tests TSan" env TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" \
    -L fils
bilan_etapes
