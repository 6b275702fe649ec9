#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one from its seed corpus for SECONDS seconds
# (default 60). Fails on the first target that crashes; its crashing input is kept in
# build/fuzz/findings/<target>/ for reproducing it (run the target with that file as argument).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS]  (a whole number of seconds per target, default 60)" >&2
  exit 2
fi
source scripts/setup.sh
gyrovale_install_missing clang libclang-rt-dev

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGYROVALE_FUZZ=ON -DGYROVALE_TESTS=OFF -DGYROVALE_BENCH=OFF >/dev/null
cmake --build build/fuzz

export ASAN_OPTIONS=detect_leaks=0
failed=()
for target in build/fuzz/fuzz/*_fuzz; do
  name="$(basename "$target" _fuzz)"
  seeds="build/fuzz/fuzz/${name}_corpus"
  # New finds go to a corpus of their own, so the seeds the build wrote stay as written.
  found="build/fuzz/findings/$name"
  mkdir -p "$found/corpus"
  echo "== $name: $seconds s"
  if ! "$target" "$found/corpus" "$seeds" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$found/" 2>"$found/log.txt"; then
    tail -n 30 "$found/log.txt" >&2
    failed+=("$name")
    continue
  fi
  grep -E "stat::number_of_executed_units|stat::average_exec_per_sec" "$found/log.txt" || true
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
echo "every fuzz target ran $seconds s clean"
