#!/usr/bin/env bash
# essai-installation.sh DOSSIER_CONSTRUIT VERSION : installe la construction dans un préfixe neuf
# (cmake --install --prefix) et pour un utilisateur neuf (--component utilisateur), puis vérifie que chaque
# outil installé trouve le paquet installé avec lui et que les hôtes voient les deux paquets. Rien ne reste.
set -euo pipefail
cd "$(dirname "$0")/.."
construit="$1" version="$2"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
mkdir "$travail/maison"

cmake --install "$construit" --prefix "$travail/prefixe" >/dev/null
HOME="$travail/maison" cmake --install "$construit" --component utilisateur >/dev/null

# outil, paquet VST3, paquet LV2
for installe in "$travail/prefixe/bin/talve $travail/prefixe/lib/vst3/Talve.vst3 $travail/prefixe/lib/lv2/Talve.lv2" \
                "$travail/maison/.local/bin/talve $travail/maison/.vst3/Talve.vst3 $travail/maison/.lv2/Talve.lv2"; do
    read -r outil vst3 lv2 <<<"$installe"
    dit="$(env -u TALVE_PLUGIN HOME="$travail/maison" "$outil" --version)"
    attendu="$(printf 'talve %s\nPaquet : %s' "$version" "$vst3")"
    if [ "$dit" != "$attendu" ]; then
        echo "$outil --version dit :"$'\n'"$dit"$'\n'"au lieu de :"$'\n'"$attendu" >&2
        exit 1
    fi
    ./scripts/verifier-modules.sh "$version" "$vst3" "$lv2"
done
