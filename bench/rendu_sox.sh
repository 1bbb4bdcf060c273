#!/usr/bin/env bash
# rendu_sox.sh [MINUTES] [ESSAIS] : « talve rendu » d'un état restauré sur un fichier stéréo de MINUTES
# minutes (10 par défaut), contre sox et ses 29 « equalizer » aux mêmes fréquences, largeurs et gains,
# sur le même fichier, dans la même exécution ; la médiane de ESSAIS passages chacun (3 par défaut).
# Une mesure à lancer à la main, jamais un test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh
source bench/commun.sh
installer_paquets sox bc time
construire build >/dev/null
minutes="${1:-10}"
essais="${2:-3}"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# Une piste de voix apprise une fois (l'état), puis un long fichier à rendre avec elle.
./build/talve_piste_demo "$travail/voix.wav"
./build/talve rendu "$travail/voix.wav" "$travail/voix-rendue.wav" --piste "Lead Vox" --amount 100 \
    --etat-sortie "$travail/etat.bin" --json >"$travail/rapport.json"
sox -R -n -r 48000 -c 2 -b 24 "$travail/long.wav" synth "$((minutes * 60))" pinknoise gain -n -14

# Les mêmes cloches pour sox : les centres et le Q du banc (talve_grille_cloches), les gains appris à 100 %.
python3 -c 'import json, sys; print("\n".join(str(g) for g in json.load(open(sys.argv[1]))["gainsDb"]))' \
    "$travail/rapport.json" >"$travail/gains.txt"
effets=()
i=0
while read -r centre q gain; do
    effets+=(equalizer "$centre" "${q}q" "$gain")
    i=$((i + 1))
done < <(./build/bench/talve_grille_cloches | paste -d' ' - "$travail/gains.txt")

# Les passages alternent (talve, sox, sox sur plusieurs fils, talve…) pour que tous subissent les mêmes
# humeurs de la machine ; chacun donne son temps écoulé et son temps de processeur (utilisateur + système).
# talve rend sur deux fils (le plug-in ; les sonies et l'écriture) : sox a droit aux siens, un par canal.
mesurer() {
    /usr/bin/time -f '%e %U %S' -o "$travail/temps" "$@" >/dev/null 2>&1
    awk '{ printf "%s %.2f\n", $1, $2 + $3 }' "$travail/temps"
}

: >"$travail/talve.txt"
: >"$travail/sox.txt"
: >"$travail/sox-fils.txt"
for _ in $(seq "$essais"); do
    mesurer ./build/talve rendu "$travail/long.wav" "$travail/talve.wav" --etat "$travail/etat.bin" --quiet \
        >>"$travail/talve.txt"
    mesurer sox "$travail/long.wav" "$travail/sox.wav" "${effets[@]}" >>"$travail/sox.txt"
    mesurer sox --multi-threaded "$travail/long.wav" "$travail/sox.wav" "${effets[@]}" >>"$travail/sox-fils.txt"
done
talve=$(cut -d' ' -f1 "$travail/talve.txt" | mediane)
sox=$(cut -d' ' -f1 "$travail/sox.txt" | mediane)
sox_fils=$(cut -d' ' -f1 "$travail/sox-fils.txt" | mediane)
talve_cpu=$(cut -d' ' -f2 "$travail/talve.txt" | mediane)
sox_cpu=$(cut -d' ' -f2 "$travail/sox.txt" | mediane)
sox_fils_cpu=$(cut -d' ' -f2 "$travail/sox-fils.txt" | mediane)
echo "fichier stéréo 48 kHz 24 bits de $minutes min, $i cloches, médiane de $essais passages alternés"
echo "                               écoulé   processeur"
echo "talve rendu (état restauré) : $talve s   $talve_cpu s"
echo "sox, $i equalizer           : $sox s   $sox_cpu s"
echo "sox --multi-threaded         : $sox_fils s   $sox_fils_cpu s"
rapport() { echo "scale=1; $1 / $2" | bc; }
echo "talve est $(rapport "$sox" "$talve") fois plus rapide que sox ($(rapport "$sox_cpu" "$talve_cpu") en temps" \
     "de processeur), $(rapport "$sox_fils" "$talve") fois que sox --multi-threaded"
