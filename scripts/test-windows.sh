#!/usr/bin/env bash
# Le même plug-in pour Windows 64 bits : compilé ici par mingw-w64 dans build-windows, puis chargé
# sous Wine (écran X virtuel) par les tests d'hôte compilés pour Windows. Un projet appris sous Linux
# se rouvre sous Windows, et inversement. TALVE_SANS_WINDOWS=1 le saute pour un essai local rapide,
# jamais en CI.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh
source scripts/windows.sh

if [ "${TALVE_SANS_WINDOWS:-0}" = 1 ]; then
    if [ -z "${CI:-}" ]; then
        echo "Test Windows sauté (TALVE_SANS_WINDOWS=1)."
        exit 0
    fi
    echo "TALVE_SANS_WINDOWS ignoré : la CI fait toujours le test Windows."
fi

etape "paquets" installer_paquets "${PAQUETS_WINDOWS[@]}"
etape "libjpeg et libpng pour mingw-w64" bibliotheques_mingw
etape "construction pour Windows" construire build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DJUCE_DIR="$(dossier_juce)" -DTALVE_MINGW_PREFIX="$PREFIXE_MINGW" -DTALVE_BENCH=OFF
verifier_module build-windows/Talve_artefacts/Release/VST3/Talve.vst3/Contents/x86_64-win/Talve.vst3

# Le projet appris sous Linux, que Windows doit rouvrir.
construire build
xvfb-run -a ./build/tests/tests_hote --gtest_brief=1 --gtest_filter='Apprentissage.ApprendRecoit*'

export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Chaque passage a son écran. Le serveur Wine et son bureau s'arrêtent avec lui : un passage suivant
# qui les trouverait encore là dessinerait sur un écran disparu.
sous_wine() {
    xvfb-run -a -s "-screen 0 1920x1200x24" sh -c 'wine "$@"; code=$?; wineserver -k; wineserver -w; exit $code' wine "$@"
}
etape "hôte console sous Wine" sous_wine build-windows/talve_hote_console.exe

# Le disque Z: de Wine est la racine : pas de winepath, qui lancerait un serveur Wine sans écran.
chemin_windows() {
    local chemin
    chemin="$(realpath -m "$1")"
    echo "Z:${chemin//\//\\}"
}

# Un programme qui plante sous Wine peut rendre 0 : le rapport XML de GoogleTest fait foi.
rapport=build-windows/tests/windows/resultats.xml
rm -f "$rapport"
export TALVE_PROJETS_AUTRE="$(chemin_windows build/tests/projets)"
etape "tests sous Wine" sous_wine build-windows/tests/windows/tests_windows.exe \
    --gtest_output="xml:$(chemin_windows "$rapport")"
if ! grep -Eq '<testsuites tests="[1-9][0-9]*" failures="0" disabled="0" errors="0"' "$rapport"; then
    echo "tests Windows en échec (ou interrompus) : voir $rapport" >&2
    exit 1
fi
echo "Capture de l'éditeur sous Windows : build-windows/captures/windows_920.png"

# Et le projet appris sous Windows, rouvert sous Linux.
TALVE_PROJETS_AUTRE="$PWD/build-windows/tests/windows/projets" \
    xvfb-run -a ./build/tests/tests_hote --gtest_filter='Echange.*'
bilan_etapes
