#!/usr/bin/env bash
# Makes the pictures of the help pages with the game's own snapshot option, from a seeded table
# six turns into the first round. Run it from the repository root after a build:
#   docs/help/make-pictures.sh [build folder]
set -euo pipefail
build="${1:-build-ci}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen QUORVANE_CONFIG_DIR="$out/config" QUORVANE_DATA_DIR="$out/data" \
    "$build/src/ui/quorvane" --seed 3 --snapshot "$out/shots"
cp "$out/shots/table-800x600-regular.png" docs/help/images/table.png
