#!/usr/bin/env bash
# Le même plug-in pour Windows 64 bits : compilé ici par mingw-w64 dans build-windows, puis chargé
# sous Wine (écran X virtuel) par les tests d'hôte compilés pour Windows. Un projet appris sous Linux
# se rouvre sous Windows, et inversement. Enfin l'installateur est construit, installé, essayé et désinstallé. TALVE_SANS_WINDOWS=1 le saute pour un essai local rapide,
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
etape "construction pour Windows" construire_windows

# Le projet appris sous Linux, que Windows doit rouvrir : les tests d'hôte le laissent dans build/tests/projets.
# Après ctest (scripts/test.sh), il y est, plus récent que les tests ; sinon ce script fait passer le test qui
# l'écrit.
construire build
if [ ! build/tests/projets/lead-vox.projet -nt build/tests/tests_hote ]; then
    xvfb-run -a ./build/tests/tests_hote --gtest_brief=1 --gtest_filter='Apprentissage.ApprendRecoit*'
fi

preparer_wine
etape "hôte console sous Wine" sous_wine build-windows/talve_hote_console.exe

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

# L'installateur, comme un utilisateur le lance : installé en silence, essayé, désinstallé, rien ne reste.
etape "installateur Windows" ./scripts/distribution.sh --windows
etape "installateur sous Wine" ./scripts/essai-installateur-windows.sh \
    "build/distribution/talve-$(version_du_projet build-windows)-windows-x64.exe"
bilan_etapes
