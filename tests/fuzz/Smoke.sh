#!/usr/bin/env bash
# Runs a fuzz target on a copy of its corpus for a fixed number of inputs from a fixed seed;
# new inputs and any crash go to the work folder, never into the corpus.
# Usage: Smoke.sh TARGET CORPUS WORKDIR RUNS
set -euo pipefail
target=$1 corpus=$2 work=$3 runs=$4
rm -rf "$work"
mkdir -p "$work/new" "$work/crashes"
options=(-runs="$runs" -seed=1 -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="$work/crashes/")
if [ -f "$corpus.dict" ]; then
    options+=(-dict="$corpus.dict")
fi
"$target" "${options[@]}" "$work/new" "$corpus"
