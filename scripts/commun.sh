# Fonctions partagées par les scripts : installation des paquets Debian et construction.
# shellcheck shell=bash

PAQUETS_DEBIAN=(
    build-essential cmake ninja-build ccache pkg-config git
    juce-modules-source libgtest-dev libgmock-dev libbenchmark-dev python3
    libebur128-dev libsndfile1-dev libfreetype-dev libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev libxtst-dev
    xvfb xauth xsettingsd clang libclang-rt-dev lilv-utils
)

# Les paquets du corpus d'instruments (tools/corpus) : tous, ou ceux du sous-ensemble rapide (--sous-ensemble).
paquets_corpus() { python3 tools/corpus/corpus.py --paquets "$@"; }

# sudo hors de root.
en_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installe ce qui manque, et seulement ce qui manque (apt-get update seulement dans ce cas). Avec
# JOURNAL_APT, ce que dit apt va dans ce fichier (sa fin s'affiche s'il échoue).
installer_paquets() {
    local manquants=()
    for paquet in "${PAQUETS_DEBIAN[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed"; then
            manquants+=("$paquet")
        fi
    done
    ((${#manquants[@]})) || return 0
    local journal=/dev/stdout mention=""
    if [ -n "${JOURNAL_APT:-}" ]; then
        journal="$JOURNAL_APT"
        mention=" (journal d'apt : $journal)"
        mkdir -p "$(dirname "$journal")"
    fi
    echo "Installation de ${#manquants[@]} paquet(s) Debian : ${manquants[*]}$mention"
    if ! (en_root apt-get update -qq &&
          en_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${manquants[@]}") \
        >>"$journal" 2>&1; then
        [ -z "$mention" ] || tail -n 20 "$journal" >&2
        echo "apt-get a échoué$mention" >&2
        return 1
    fi
}

# Chemins relatifs au dépôt dans le cache de ccache : un autre clone (celui de la CI) en profite. Les
# constructions instrumentées portent des informations de débogage (-g), que ccache lierait sinon au
# dossier de travail : sans CCACHE_NOHASHDIR, un clone neuf les recompilerait entièrement.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"

# construire DOSSIER [options cmake...] : configure (une fois) et construit en Release avec Ninja ; tout,
# ou seulement les cibles de CIBLES s'il y en a. Ninja ne dit que ce que disent les compilateurs : un
# avertissement se voit. TALVE_AVERTISSEMENTS_ERREURS=ON (la CI) en fait des erreurs.
construire() {
    local dossier="$1"
    shift
    cmake -S . -B "$dossier" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DTALVE_AVERTISSEMENTS_ERREURS="${TALVE_AVERTISSEMENTS_ERREURS:-OFF}" "$@" >/dev/null
    # shellcheck disable=SC2086 # CIBLES est une liste de noms
    cmake --build "$dossier" -j "$(nproc)" ${CIBLES:+--target $CIBLES} -- --quiet
}

# version_du_projet DOSSIER_CONSTRUIT : la version que project() (CMakeLists.txt) a donnée à cette construction.
version_du_projet() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# etape LIBELLÉ COMMANDE... : annonce l'étape, la lance et retient son temps ; bilan_etapes les imprime toutes.
DUREES_ETAPES=()
etape() {
    local libelle="$1" debut=$SECONDS
    shift
    echo "== $libelle"
    "$@"
    DUREES_ETAPES+=("$(printf '%5d s  %s' $((SECONDS - debut)) "$libelle")")
}
# en_fond JOURNAL COMMANDE... : lance la commande à côté de ce qui suit, sa sortie dans JOURNAL (son pid
# dans $!). Pour les étapes qui attendent plus qu'elles ne calculent : la torture bat la mesure, le
# fuzzing n'occupe qu'un cœur ; l'autre construit pendant ce temps. Arrêtée si le script s'arrête avant.
en_fond() {
    local journal="$1"
    shift
    "$@" >"$journal" 2>&1 &
    trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
}
# attendre PID JOURNAL : la fin de la commande lancée par en_fond ; sa sortie, puis son code.
attendre() {
    local code=0
    wait "$1" || code=$?
    cat "$2"
    return "$code"
}
bilan_etapes() {
    echo "Durées :"
    printf '  %s\n' "${DUREES_ETAPES[@]}"
}
