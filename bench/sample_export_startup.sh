#!/usr/bin/env bash
# Wall time of the whole program started from the shell exporting the bundled sample's report to
# PDF (goal: under 60 ms), as the median of N runs (default 21) on a private copy of a build's
# program folder.
#   bench/sample_export_startup.sh [build folder] [runs]
# On a machine busy with other work the wall time mostly measures waiting for a processor (the
# report's font threads and every disk sync give it up); run as root under a real-time policy,
# `chrt -f 10 bench/sample_export_startup.sh build-rel`, it comes close to a quiet machine.
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-21}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$build/prog" "$tmp/prog"
# An installed program's settings files are older than the file system's clock tick; files
# written a moment ago are parsed anew by every read until the tick has surely passed.
sleep 2.1
prog="$tmp/prog/qk13384"
job="<PRINT PROJEKT=\"Beispiel\" DATEI=\"$tmp/Beispiel.pdf\" FORMAT=\"PDF\">"
"$prog" "$job" >/dev/null  # warm the file cache
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$prog" "$job" >/dev/null
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "median %.1f ms over %d runs (min %.1f, max %.1f)\n", a[int((NR+1)/2)]/1000, NR, a[1]/1000, a[NR]/1000}'
