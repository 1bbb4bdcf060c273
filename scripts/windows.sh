# Pièces du test Windows : chaîne mingw-w64, libpng et libjpeg compilées pour elle, Wine.
# shellcheck shell=bash

PAQUETS_WINDOWS=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev dpkg-dev wine wine64 nsis)

# Les DLL que le module a le droit d'importer : celles de Windows, rien de la chaîne de compilation.
DLL_SYSTEME=(advapi32 comdlg32 dxgi gdi32 imm32 kernel32 msvcrt ole32 oleaut32 shell32 shlwapi user32
             version wininet winmm ws2_32 wsock32)

# Le paquet VST3 pour Windows, et son module (la DLL que les hôtes chargent).
PAQUET_WINDOWS=build-windows/Talve_artefacts/Release/VST3/Talve.vst3
MODULE_WINDOWS="$PAQUET_WINDOWS/Contents/x86_64-win/Talve.vst3"

# Le cache change avec les versions des paquets sources et avec la recette ci-dessous.
RECETTE_MINGW=1
CACHE_MINGW="${TALVE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/talve}/mingw-w64"

# apt-get source veut des entrées deb-src : on les déduit des entrées deb du système, dans une
# configuration d'apt à part, sous le cache de l'utilisateur. Le système n'est pas touché.
APT_SOURCES=()
activer_sources_debian() {
    local dossier="$CACHE_MINGW/apt"
    mkdir -p "$dossier/parts" "$dossier/lists/partial"
    APT_SOURCES=(-o "Dir::Etc::SourceList=$dossier/sources.list" -o "Dir::Etc::SourceParts=$dossier/parts"
                 -o "Dir::State::Lists=$dossier/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
                 -o "APT::Sandbox::User=$(id -un)")
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$dossier/parts/debian-src.sources"
        : >"$dossier/sources.list"
    else
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$dossier/sources.list"
    fi
    if [ -z "$(apt-cache "${APT_SOURCES[@]}" showsrc libpng1.6 2>/dev/null)" ]; then
        apt-get "${APT_SOURCES[@]}" update -qq
    fi
}

# Les versions sources connues d'un paquet, de la plus récente à la plus ancienne.
versions_source() {
    apt-cache "${APT_SOURCES[@]}" showsrc "$1" | awk '/^Version:/ { print $2 }' | sort -u | sort -r -V
}

# Télécharge et déballe (correctifs Debian appliqués) la plus récente version que le miroir sert
# vraiment : un miroir de sécurité peut annoncer une version qu'il n'a pas.
recuperer_source() {
    local paquet="$1" version
    for version in $(versions_source "$paquet"); do
        if apt-get "${APT_SOURCES[@]}" source -qq "$paquet=$version" >/dev/null 2>&1; then
            echo "$version"
            return
        fi
    done
    echo "source Debian de $paquet introuvable" >&2
    return 1
}

prefixe_mingw() {
    echo "$CACHE_MINGW/r$RECETTE_MINGW-jpeg${1//:/_}-png${2//:/_}"
}

# Construit (une fois par version) libjpeg et libpng statiques pour mingw-w64, depuis les paquets
# sources Debian avec leurs correctifs ; écrit le préfixe d'installation dans PREFIXE_MINGW.
bibliotheques_mingw() {
    activer_sources_debian
    local vjpeg vpng
    for vjpeg in $(versions_source libjpeg-turbo); do
        for vpng in $(versions_source libpng1.6); do
            PREFIXE_MINGW="$(prefixe_mingw "$vjpeg" "$vpng")"
            if [ -f "$PREFIXE_MINGW/fait" ]; then
                return
            fi
        done
    done
    local chaine="$PWD/cmake/mingw-w64.cmake" travail
    travail="$(mktemp -d)"
    pushd "$travail" >/dev/null
    vjpeg="$(recuperer_source libjpeg-turbo)"
    vpng="$(recuperer_source libpng1.6)"
    PREFIXE_MINGW="$(prefixe_mingw "$vjpeg" "$vpng")"
    echo "libjpeg $vjpeg et libpng $vpng pour mingw-w64 -> $PREFIXE_MINGW"
    local communs=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$chaine" -DCMAKE_BUILD_TYPE=Release
                   -DCMAKE_INSTALL_PREFIX="$PREFIXE_MINGW" -DCMAKE_C_COMPILER_LAUNCHER=ccache -Wno-dev)
    cmake -S libjpeg-turbo-*/ -B jpeg "${communs[@]}" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF >/dev/null
    cmake --build jpeg >/dev/null
    cmake --install jpeg >/dev/null
    # JUCE lit la bibliothèque de l'intérieur (JPEG_INTERNALS) et veut son boolean même après
    # windows.h : l'en-tête installé le déclare toujours, du type avec lequel elle a été compilée.
    cp libjpeg-turbo-*/jpegint.h "$PREFIXE_MINGW/include/"
    perl -0pi -e 's/#ifndef __RPCNDR_H__[^\n]*\ntypedef unsigned char boolean;\n#endif/typedef unsigned char boolean;/' \
        "$PREFIXE_MINGW/include/jconfig.h"
    grep -q '^typedef unsigned char boolean;' "$PREFIXE_MINGW/include/jconfig.h"
    cmake -S libpng1.6-*/ -B png "${communs[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF >/dev/null 2>&1
    cmake --build png >/dev/null
    cmake --install png >/dev/null
    popd >/dev/null
    rm -rf "$travail"
    touch "$PREFIXE_MINGW/fait"
}

# Le plug-in, l'hôte console et les tests d'hôte pour Windows dans build-windows (après bibliotheques_mingw).
construire_windows() {
    construire build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
        -DJUCE_DIR="$(dossier_juce)" -DTALVE_MINGW_PREFIX="$PREFIXE_MINGW" -DTALVE_BENCH=OFF
    verifier_module "$MODULE_WINDOWS"
}

# Wine dans un préfixe à lui, sans les composants .NET et Gecko qu'il proposerait d'installer.
preparer_wine() {
    export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

# Chaque passage a son écran. Le serveur Wine et son bureau s'arrêtent avec lui : un passage suivant
# qui les trouverait encore là dessinerait sur un écran disparu. SOUS_WINE_ATTENDRE=1 laisse finir les
# processus que le programme a lancés (le désinstalleur NSIS se relance depuis %TEMP%) avant d'arrêter.
sous_wine() {
    local arret="wineserver -k; wineserver -w"
    if [ "${SOUS_WINE_ATTENDRE:-0}" = 1 ]; then
        arret="wineserver -w"
    fi
    xvfb-run -a -s "-screen 0 1920x1200x24" sh -c "wine \"\$@\"; code=\$?; $arret; exit \$code" wine "$@"
}

# Le disque Z: de Wine est la racine : pas de winepath, qui lancerait un serveur Wine sans écran.
chemin_windows() {
    local chemin
    chemin="$(realpath -m "$1")"
    echo "Z:${chemin//\//\\}"
}

dossier_juce() {
    local config
    config="$(ls /usr/lib/*/cmake/JUCE-*/JUCEConfig.cmake | head -n 1)"
    dirname "$config"
}

# Le module n'exporte que l'entrée VST3 et n'importe que des DLL de Windows.
verifier_module() {
    local module="$1" entetes
    entetes="$(x86_64-w64-mingw32-objdump -p "$module")"
    for symbole in GetPluginFactory InitDll ExitDll; do
        if ! grep -Eq "^\s+\[\s*[0-9]+\] $symbole$" <<<"$entetes"; then
            echo "le module n'exporte pas $symbole" >&2
            return 1
        fi
    done
    local dll
    while read -r dll; do
        if [[ ! " ${DLL_SYSTEME[*]} " == *" ${dll,,} "* ]]; then
            echo "le module importe $dll.dll, qui n'est pas une DLL de Windows" >&2
            return 1
        fi
    done < <(sed -n 's/^\s*DLL Name: \(.*\)\.dll$/\1/ip' <<<"$entetes")
    echo "Module Windows : exporte GetPluginFactory, InitDll, ExitDll ; importe $(sed -n 's/^\s*DLL Name: //p' <<<"$entetes" | tr '\n' ' ')"
}
