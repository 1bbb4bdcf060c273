#!/usr/bin/env bash
# verifier-modules.sh VERSION PAQUET_VST3 PAQUET_LV2 : ce que les hôtes voient des deux paquets Linux,
# construits ou installés. Chaque module n'exporte que ses points d'entrée ; lilv (lv2ls, lv2info de
# Debian) trouve le plug-in LV2 sous son URI, avec son nom, ses ports, son interface d'état et sa version.
set -euo pipefail
version="$1" vst3="$2" lv2="$3"
uri="https://belvane.example/plugins/talve"

echec() {
    echo "verifier-modules : $*" >&2
    exit 1
}

# exports MODULE SYMBOLE... : les symboles que le module exporte, exactement.
exports() {
    local module="$1" attendus lus
    shift
    attendus="$(printf '%s\n' "$@" | sort)"
    lus="$(nm -D --defined-only "$module" | awk '{ print $3 }' | sort)"
    [ "$lus" = "$attendus" ] || echec "$module exporte : $(echo $lus) (attendu : $*)"
}
exports "$vst3/Contents/x86_64-linux/Talve.so" GetPluginFactory ModuleEntry ModuleExit
exports "$lv2/Talve.so" lv2_descriptor lv2ui_descriptor

export LV2_PATH
LV2_PATH="$(dirname "$(realpath "$lv2")")"
[ "$(lv2ls)" = "$uri" ] || echec "lv2ls dans $LV2_PATH : $(lv2ls | tr '\n' ' ') (attendu : $uri)"
info="$(lv2info "$uri")"
champ() { sed -n "s/^\t$1: *//p" <<<"$info" | head -n 1; }
[ "$(champ Name)" = Talve ] || echec "nom LV2 : $(champ Name)"
[ "$(champ Author)" = Belvane ] || echec "auteur LV2 : $(champ Author)"
[ "$(champ Bundle)" = "file://$LV2_PATH/$(basename "$lv2")/" ] || echec "paquet LV2 : $(champ Bundle)"
grep -q "state#interface" <<<"$info" || echec "pas d'interface d'état LV2"
grep -q "ui#X11UI" <<<"$info" || echec "pas d'éditeur X11 en LV2"
symboles="$(sed -n 's/^\t\tSymbol: *//p' <<<"$info" | tr '\n' ' ')"
[ "$symboles" = "audio_in_1 audio_in_2 audio_out_1 audio_out_2 in out latency freeWheeling enabled " ] ||
    echec "ports LV2 : $symboles"
grep -q "doap:revision \"$version\"" "$lv2/dsp.ttl" || echec "la version LV2 n'est pas $version"
echo "Modules : chacun n'exporte que ses points d'entrée ; LV2 : $uri, version $version, $(wc -w <<<"$symboles") ports."
