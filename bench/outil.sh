#!/usr/bin/env bash
# outil.sh [ESSAIS] : le temps mur de « talve analyse » sur un fichier stéréo de 38 s, puis de
# « talve lot » sur un dossier de dix tels fichiers avec 1 puis 2 travaux ; la médiane de ESSAIS
# lancements (5 par défaut). Une mesure à lancer à la main, jamais un test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh
source bench/commun.sh
installer_paquets sox bc
construire build >/dev/null
essais="${1:-5}"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# Dix pistes de 38 s aux noms parlants : des bruits roses colorés chacun à sa façon, à des niveaux de mix.
noms=("Kick In" "Snare Top" "Hats" "Bass DI" "Lead Vox" "BV" "Gtr L" "Keys" "Pad" "Room")
mkdir -p "$travail/pistes"
for i in "${!noms[@]}"; do
    sox -R -n -r 48000 -c 2 -b 24 "$travail/pistes/${noms[$i]}.wav" synth 38 pinknoise \
        equalizer $((80 * (i + 1))) 1q 9 equalizer $((900 + 700 * i)) 2q -6 gain -n -$((10 + i))
done

# La médiane, en secondes, du temps mur de la commande sur ESSAIS lancements.
temps_median() {
    local debut
    for _ in $(seq "$essais"); do
        debut=$(date +%s.%N)
        "$@" >/dev/null 2>&1 || true
        echo "$(date +%s.%N) - $debut" | bc
    done | mediane 3
}

echo "talve analyse, 38 s stéréo              : $(temps_median ./build/talve analyse "$travail/pistes/Lead Vox.wav" --quiet) s"
echo "talve lot, 10 fichiers de 38 s, --jobs 1 : $(temps_median ./build/talve lot "$travail/pistes" "$travail/rendus1" --jobs 1 --quiet) s"
echo "talve lot, 10 fichiers de 38 s, --jobs 2 : $(temps_median ./build/talve lot "$travail/pistes" "$travail/rendus2" --jobs 2 --quiet) s"
