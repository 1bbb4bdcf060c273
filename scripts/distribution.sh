#!/usr/bin/env bash
# Construit ce qu'un utilisateur installe, dans build/distribution :
# - talve_<version>_amd64.deb : les paquets VST3 et LV2, l'outil talve et sa page de manuel, la licence et le
#   journal des changements ; lintian n'y trouve aucune erreur ;
# - talve-<version>-windows-x64.exe : l'installateur Windows (NSIS), qui pose Talve.vst3 dans
#   Common Files\VST3 et s'enregistre pour être désinstallé.
# --linux ou --windows n'en construit qu'un (sans bilan des durées : pour les scripts d'essai). La version
# est celle du projet (CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh
source scripts/windows.sh

SORTIE=build/distribution

paquet_debian() {
    installer_paquets dpkg-dev lintian
    CIBLES="Talve_VST3 Talve_LV2 talve" construire build
    local version source racine deb
    version="$(version_du_projet build)"
    if [ "$(dpkg-parsechangelog -l distribution/debian/changelog -S Version)" != "$version" ]; then
        echo "distribution/debian/changelog n'a pas d'entrée pour la version $version" >&2
        return 1
    fi
    # Une arborescence de source Debian minimale : debian/control, debian/changelog et le paquet dans debian/talve.
    source="$SORTIE/debian"
    racine="$source/debian/talve"
    rm -rf "$source"
    mkdir -p "$source/debian"
    cp distribution/debian/control distribution/debian/changelog "$source/debian/"
    DESTDIR="$PWD/$racine" cmake --install build --prefix /usr >/dev/null

    # Comme dh_strip, dh_installman, dh_installdocs et dh_fixperms le feraient.
    local modules=("$racine"/usr/lib/vst3/Talve.vst3/Contents/*/Talve.so "$racine"/usr/lib/lv2/Talve.lv2/Talve.so)
    strip --remove-section=.comment --remove-section=.note --strip-unneeded "$racine/usr/bin/talve" "${modules[@]}"
    gzip -9n "$racine/usr/share/man/man1/talve.1"
    install -d "$racine/usr/share/doc/talve"
    install -m 644 distribution/debian/copyright "$racine/usr/share/doc/talve/copyright"
    gzip -9nc distribution/debian/changelog >"$racine/usr/share/doc/talve/changelog.gz"
    find "$racine" -type d -exec chmod 755 {} +
    find "$racine" -type f -exec chmod 644 {} +
    chmod 755 "$racine/usr/bin/talve"

    # Les dépendances viennent des bibliothèques que les binaires lient ; JUCE est compilé avec eux.
    (
        cd "$source"
        dpkg-shlibdeps -Tdebian/substvars debian/talve/usr/bin/talve "${modules[@]#"$source/"}" 2>/dev/null
        # Les bibliothèques X que la fenêtre de JUCE ouvre elle-même (dlopen), que dpkg-shlibdeps ne voit pas.
        echo "x11:Depends=libx11-6, libxext6, libxcursor1, libxinerama1, libxrender1, libxrandr2" >>debian/substvars
        echo "juce:BuiltUsing=juce (= $(dpkg-query -W -f='${source:Version}' juce-modules-source))" >>debian/substvars
        mkdir -p debian/talve/DEBIAN
        dpkg-gencontrol -ptalve -Pdebian/talve
    )
    (cd "$racine" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
    chmod 644 "$racine/DEBIAN/control" "$racine/DEBIAN/md5sums"
    deb="$SORTIE/talve_${version}_amd64.deb"
    dpkg-deb --root-owner-group -Zxz -b "$racine" "$deb" >/dev/null
    echo "Paquet Debian : $deb"
    lintian --fail-on error "$deb"
}

installateur_windows() {
    installer_paquets "${PAQUETS_WINDOWS[@]}" nsis
    bibliotheques_mingw
    CIBLES=Talve_VST3 construire_windows
    local version installateur
    version="$(version_du_projet build-windows)"
    installateur="$SORTIE/talve-$version-windows-x64.exe"
    mkdir -p "$SORTIE"
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DPAQUET="$PWD/$PAQUET_WINDOWS" \
        -DSORTIE="$PWD/$installateur" distribution/windows/talve.nsi
    echo "Installateur Windows : $installateur"
}

case "${1:-tout}" in
    tout)
        etape "paquet Debian" paquet_debian
        etape "installateur Windows" installateur_windows
        bilan_etapes
        ;;
    --linux) paquet_debian ;;
    --windows) installateur_windows ;;
    *)
        echo "usage : $0 [--linux|--windows]" >&2
        exit 2
        ;;
esac
