#!/usr/bin/env bash
# essai-installateur-windows.sh INSTALLATEUR.exe : sous Wine, dans le préfixe de build-windows, installe en
# silence (/S), charge le paquet installé dans l'hôte de test Windows, désinstalle en silence par le
# désinstalleur déclaré, et vérifie que rien ne reste : ni fichier sur le disque C:, ni trace dans le
# registre. Seule la copie que tout désinstalleur NSIS lance depuis %TEMP% y attend le prochain démarrage
# de Windows, qui l'efface : l'essai vérifie qu'elle y est inscrite.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh
source scripts/windows.sh

installateur="$(realpath "$1")"
version="$(version_du_projet build-windows)"
preparer_wine
disque_c="$WINEPREFIX/drive_c"
module='C:\Program Files\Common Files\VST3\Talve.vst3\Contents\x86_64-win\Talve.vst3'
desinstalleur='C:\Program Files\Belvane\Talve\Désinstaller Talve.exe'
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT

echec() {
    echo "essai de l'installateur : $*" >&2
    exit 1
}
fichiers() { (cd "$disque_c" && find . | sort); }
traces() { grep -i -h "talve" "$WINEPREFIX"/*.reg || true; }

if [ ! -d "$disque_c" ]; then
    sous_wine wineboot -i
fi
fichiers >"$travail/avant"
[ -z "$(traces)" ] || echec "le registre de $WINEPREFIX connaît déjà Talve"

sous_wine "$installateur" /S
fichiers >"$travail/installe"
[ -f "$disque_c/Program Files/Common Files/VST3/Talve.vst3/Contents/x86_64-win/Talve.vst3" ] ||
    echec "Talve.vst3 n'est pas dans Common Files\\VST3"
grep -A20 -F '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talve]' "$WINEPREFIX/system.reg" \
    >"$travail/cle"
grep -qxF "\"DisplayVersion\"=\"$version\"" "$travail/cle" || echec "pas de désinstalleur déclaré pour $version"
grep -q '^"QuietUninstallString"=.*Talve.exe\\" /S"$' "$travail/cle" || echec "pas de désinstallation silencieuse déclarée"
echo "Installé sous Wine : $(comm -13 "$travail/avant" "$travail/installe" | wc -l) chemins, désinstalleur déclaré (version $version)"

vu="$(sous_wine build-windows/talve_hote_console.exe "$module")"
head -n 2 <<<"$vu"
grep -q "Talve par Belvane, version $version" <<<"$vu" || echec "l'hôte Windows ne charge pas le paquet installé"

SOUS_WINE_ATTENDRE=1 sous_wine "$desinstalleur" /S
fichiers >"$travail/apres"
copie_nsis='^\./users/[^/]*/Temp/~nsu[0-9]*\.tmp'
restes="$(comm -13 "$travail/avant" "$travail/apres" | grep -v "$copie_nsis" || true)"
[ -z "$restes" ] || echec "restes après la désinstallation :"$'\n'"$restes"
perdus="$(comm -23 "$travail/avant" "$travail/apres")"
[ -z "$perdus" ] || echec "la désinstallation a enlevé ce qui était là avant :"$'\n'"$perdus"
[ -z "$(traces)" ] || echec "le registre garde Talve :"$'\n'"$(traces)"
if comm -13 "$travail/avant" "$travail/apres" | grep -q "$copie_nsis"; then
    grep -q '"PendingFileRenameOperations"=.*~nsu' "$WINEPREFIX/system.reg" ||
        echec "la copie temporaire du désinstalleur n'est pas inscrite pour être effacée au démarrage"
fi
echo "Désinstallé sous Wine : rien ne reste, ni fichier ni clé du registre."
