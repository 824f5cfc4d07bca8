#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job on the bundled sample: the calculation
# program, without a display, exports the report of the sample installation (samples/, built and
# calculated by the build into build/prog/Beispiel.JX1) as a PDF and prints its key results.
# The output folder is the first argument, or build/sample-output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
cmake --build build --target sample_document
out=$(realpath -m "${1:-build/sample-output}")
mkdir -p "$out"
build/prog/qk13384 "<PRINT PROJEKT=\"Beispiel\" DATEI=\"$out/Beispiel.pdf\" FORMAT=\"PDF\">"
echo "Ausgabeordner: $out"
