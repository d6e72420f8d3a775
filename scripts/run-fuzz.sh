#!/usr/bin/env bash
# Builds the fuzz targets with clang into BUILD_DIR (default: build-fuzz) and
# runs each for SECONDS (default 30), or only the targets named after it:
#   scripts/run-fuzz.sh [SECONDS] [TARGET...]      e.g. scripts/run-fuzz.sh 600 url
# Inputs that found new paths are kept in BUILD_DIR/fuzz-corpus/TARGET, so a
# later run goes on from there. A crash, a sanitizer report or a failed check
# prints the report and the input, keeps it in BUILD_DIR/fuzz-findings, and
# makes the run fail once every target has run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-30}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi

"$root/scripts/install-deps.sh"
BUILD_DIR="$build_dir" BUILD_TARGET=lobby_fuzz "$root/scripts/build.sh" \
  -DCMAKE_CXX_COMPILER=clang++ -DLOBBY_FUZZ=ON -DLOBBY_BENCH=OFF

findings="$build_dir/fuzz-findings"
mkdir -p "$findings"
failed=()
for target in "${targets[@]}"; do
  seeds="$root/fuzz/corpus/$target"
  program="$build_dir/fuzz/fuzz_$target"
  if [ ! -d "$seeds" ] || [ ! -x "$program" ]; then
    echo "no fuzz target $target" >&2
    failed+=("$target")
    continue
  fi
  corpus="$build_dir/fuzz-corpus/$target"
  log="$build_dir/fuzz-$target.log"
  mkdir -p "$corpus"
  rm -f "$findings/$target-"*
  # New inputs go to the first folder only: the seeds in the tree stay as they are.
  if "$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$findings/$target-" "$corpus" "$seeds" >"$log" 2>&1; then
    echo "fuzz $target: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') inputs in ${seconds} s, nothing found"
  else
    echo "fuzz $target: FAILED; the report:"
    grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|RELOAD)' "$log" | tail -n 60
    for input in "$findings/$target-"*; do
      [ -f "$input" ] || continue
      echo "input $input (run again: $program $input), base64: $(base64 -w0 "$input")"
    done
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz targets that found something: ${failed[*]}" >&2
  exit 1
fi
