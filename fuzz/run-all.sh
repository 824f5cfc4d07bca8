#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a short time on its seed corpus (fuzz/seeds.tsv):
#   fuzz/run-all.sh <fuzz build folder> [seconds for all targets together, default 600]
# The targets share the time: each gets an equal part of what is left when it starts, so the time
# a target leaves unused (it reached its input cap) goes to those after it.
# Each target runs with a fixed seed and at most QK_FUZZ_RUNS inputs (default 20000), so a run is
# repeatable: a slower machine runs a prefix of the same inputs, and a finding can be reproduced.
# A crash, a leak, undefined behaviour, a time-out or a runaway allocation fails the run; the input
# that caused it is left in the build folder (fuzz-findings/) for reproduction.
set -euo pipefail
# The targets are built so that undefined behaviour aborts; these options (last, so they win over
# options from outside) make sure it does even for a check built to go on, and print where it was.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:abort_on_error=1:print_stacktrace=1"
cd "$(dirname "$0")/.."
build=${1:?fuzz build folder}
budget=${2:-600}
deadline=$(( $(date +%s) + budget ))
targets_left=$(grep -c . "$build/fuzz/targets.txt" || true)
findings="$build/fuzz-findings"
mkdir -p "$findings"
failed=0
while read -r target; do
  [ -n "$target" ] || continue
  seconds=$(( (deadline - $(date +%s)) / targets_left ))
  (( seconds >= 1 )) || seconds=1
  targets_left=$(( targets_left - 1 ))
  corpus=$(mktemp -d)
  seeds=$(awk -F'\t' -v t="$target" '$1 == t { print $2 }' fuzz/seeds.tsv)
  for pattern in $seeds; do
    for f in $pattern; do [ -f "$f" ] && cp "$f" "$corpus/"; done
  done
  # a target's dictionary (fuzz/<target>.dict) lends it the words its input format is made of
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  echo "== $target ($(ls "$corpus" | wc -l) seeds, ${seconds} s)"
  if ! "$build/fuzz/$target" "${dict[@]}" -seed=1 -runs="${QK_FUZZ_RUNS:-20000}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
      -artifact_prefix="$findings/$target-" -print_final_stats=1 "$corpus" >"$findings/$target.log" 2>&1; then
    echo "FAILED: $target (see $findings/$target.log)"
    tail -30 "$findings/$target.log"
    failed=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$findings/$target.log" | tr '\n' ' '
    echo
  fi
  rm -rf "$corpus"
done <"$build/fuzz/targets.txt"
exit $failed
