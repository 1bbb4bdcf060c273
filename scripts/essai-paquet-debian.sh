#!/usr/bin/env bash
# essai-paquet-debian.sh PAQUET.deb : installe le paquet comme un utilisateur (apt-get install ./talve_….deb),
# se sert de ce qu'il a posé (talve analyse, l'hôte sans tête sur les paquets VST3 et LV2, lv2ls et lv2info),
# puis l'enlève et vérifie qu'il ne reste rien de lui. La machine n'est modifiée que le temps de l'essai :
# le paquet est enlevé même si l'essai échoue. Demande root (sudo sinon) et la construction build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh

deb="$(realpath "$1")"
version="$(dpkg-deb -f "$deb" Version)"
journal="$PWD/build/distribution/essai-debian.log"
mkdir -p "$(dirname "$journal")"
: >"$journal"
if dpkg-query -W -f='${Status}' talve 2>/dev/null | grep -q "install ok installed"; then
    echo "talve est déjà installé ici : l'essai le remplacerait, puis l'enlèverait." >&2
    exit 1
fi
travail="$(mktemp -d)"
apt() { en_root env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@" >>"$journal" 2>&1; }
finir() {
    apt purge talve || true
    rm -rf "$travail"
}
trap finir EXIT

# Ce que le paquet pose, et ce qui en existait déjà (/usr/lib, /usr/share/man…) : cela seul doit rester.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep -v '^$' >"$travail/pose"
while read -r chemin; do
    if [ -e "$chemin" ]; then echo "$chemin"; fi
done <"$travail/pose" >"$travail/avant"

(cd "$(dirname "$deb")" && apt install --no-install-recommends "./$(basename "$deb")")
[ "$(dpkg-query -W -f='${Version}' talve)" = "$version" ]
echo "Installé : talve $version (journal d'apt : $journal)"

# L'outil installé trouve le paquet installé avec lui, hors de toute construction.
build/talve_piste_demo "$travail/Lead Vox.wav" >/dev/null
dit="$(cd "$travail" && env -u TALVE_PLUGIN HOME="$travail" talve --version)"
[ "$dit" = "$(printf 'talve %s\nPaquet : /usr/lib/vst3/Talve.vst3' "$version")" ] || { echo "$dit" >&2; exit 1; }
rapport="$(cd "$travail" && env -u TALVE_PLUGIN HOME="$travail" talve analyse "Lead Vox.wav" --json 2>/dev/null)"
grep -q '"instrument": "Voix"' <<<"$rapport" || { echo "talve analyse : $rapport" >&2; exit 1; }
echo "talve analyse (installé) : Voix, reconnue sur « Lead Vox.wav »"
for paquet in /usr/lib/vst3/Talve.vst3 /usr/lib/lv2/Talve.lv2; do
    vu="$(xvfb-run -a build/talve_hote_console "$paquet")"
    head -n 2 <<<"$vu"
done
./scripts/verifier-modules.sh "$version" /usr/lib/vst3/Talve.vst3 /usr/lib/lv2/Talve.lv2

trap 'rm -rf "$travail"' EXIT
apt purge talve
if dpkg-query -W -f='${Status}' talve 2>/dev/null | grep -q "installed"; then
    echo "talve est encore connu de dpkg après apt-get purge" >&2
    exit 1
fi
restes="$(grep -vxFf "$travail/avant" "$travail/pose" | while read -r chemin; do
    if [ -e "$chemin" ]; then echo "$chemin"; fi
done)"
if [ -n "$restes" ]; then
    echo "restes après apt-get purge talve :"$'\n'"$restes" >&2
    exit 1
fi
echo "Enlevé : rien ne reste des $(wc -l <"$travail/pose") chemins du paquet."
