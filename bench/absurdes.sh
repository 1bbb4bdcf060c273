#!/usr/bin/env bash
# absurdes.sh : « talve analyse » puis « talve rendu » sur un bruit stéréo à pleine échelle (deux secondes
# calmes d'abord), propre puis abîmé d'échantillons absurdes (NaN, 1e6, tout NaN) ; imprime pour chacun le
# code de sortie, les secondes de son apprises et la sonie d'entrée du rapport. TALVE=chemin essaie un autre
# outil. Une mesure à lancer à la main, jamais un test.
set -euo pipefail
cd "$(dirname "$0")/.."
talve="${TALVE:-build/talve}"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# Les fichiers, en WAV flottant (seul le flottant garde un NaN), écrits par Python sans dépendance.
python3 - "$travail" <<'EOF'
import array, math, random, struct, sys
fs, secondes = 48000, 30
random.seed(7)
propre = array.array('f', (random.uniform(-0.9, 0.9) * (0.01 if i < 2 * fs * 2 else 1.0)
                           for i in range(fs * secondes * 2)))
def ecrire(nom, s):
    donnees = s.tobytes()
    with open(f"{sys.argv[1]}/{nom}.wav", "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(donnees)) + b"WAVEfmt "
                + struct.pack("<IHHIIHH", 16, 3, 2, fs, fs * 8, 8, 32) + b"data" + struct.pack("<I", len(donnees)))
        f.write(donnees)
def abime(places, valeur):
    s = array.array('f', propre)
    for i in places:
        s[i] = valeur
    return s
ecrire("propre", propre)
ecrire("nan-toutes-les-8192", abime(range(8192, len(propre), 2 * 8192), math.nan))   # canal gauche
ecrire("nan-apres-le-debut-calme", abime([2 * int(2.5 * fs)], math.nan))
ecrire("un-1e6", abime([2 * int(2.5 * fs)], 1e6))
ecrire("tout-nan", array.array('f', [math.nan]) * len(propre))
EOF

champ() { python3 -c "import json,sys; r=json.load(sys.stdin); print(format($1, '.3f').replace('.', ','))" 2>/dev/null || echo "-"; }
printf '%-8s %-26s %5s %8s %10s\n' commande fichier code "son (s)" "entrée (LUFS)"
for commande in analyse rendu; do
    for fichier in propre nan-toutes-les-8192 nan-apres-le-debut-calme un-1e6 tout-nan; do
        sortie=()
        [ "$commande" = rendu ] && sortie=("$travail/$fichier-sortie.wav")
        code=0
        rapport=$("$talve" "$commande" "$travail/$fichier.wav" "${sortie[@]}" --piste "Audio 1" --json 2>/dev/null) \
            || code=$?
        printf '%-8s %-26s %5s %8s %10s\n' "$commande" "$fichier" "$code" \
            "$(echo "$rapport" | champ "r['secondes']")" \
            "$(echo "$rapport" | champ "r['sonieLufs']['entree']")"
    done
done
