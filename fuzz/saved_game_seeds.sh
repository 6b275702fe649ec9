#!/bin/sh
# Seeds for saved_game_fuzz from real files: every stand-in scenario and a saved game of the coaster
# park played for a while. The fuzz build runs this; by hand:
#   fuzz/saved_game_seeds.sh build/fuzz/gyrovale build/fuzz/Scenarios build/fuzz/fuzz/saved_game_corpus
# The target reads the first byte as bit 0 "a scenario" and bit 1 "sign the rest": each file is
# given once whole (its own trailer) and once without its trailer for the target to sign, so that
# mutations of it still pass the checksum and reach the decoder and the checks of the image.
set -eu
game=$1
scenarios=$2
corpus=$3
mkdir -p "$corpus"
saved="$corpus/coaster.SV4.tmp"
ASAN_OPTIONS=detect_leaks=0 "$game" --headless --scenario "$scenarios/SC2.SC4" --frames 200 --save "$saved"

seed() { # kind byte (octal), file, seed name
    { printf "\\$1"; cat "$2"; } > "$corpus/$3.whole"
    { printf "\\$(printf '%o' $(($1 + 2)))"; head -c -4 "$2"; } > "$corpus/$3.signed"
}
for scenario in "$scenarios"/SC*.SC4; do
    seed 1 "$scenario" "$(basename "$scenario")"
done
seed 0 "$saved" coaster.SV4
rm -f "$saved"
