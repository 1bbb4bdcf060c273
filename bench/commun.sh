# Ce que les mesures lancées à la main partagent.
# shellcheck shell=bash

# mediane [DÉCIMALES] : la médiane des nombres lus sur l'entrée, un par ligne (2 décimales par défaut).
mediane() { sort -n | awk -v d="${1:-2}" '{ t[NR] = $1 } END { printf "%." d "f", t[int((NR + 1) / 2)] }'; }
