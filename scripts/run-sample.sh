#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job on the bundled samples: the calculation
# program, without a display, exports the report of the sample installation (samples/, built and
# calculated by the build into build/prog/Beispiel.JX1) as a PDF and prints its key results; then
# the tender program, without a display in the ordering-program mode, takes over the second sample
# (build/prog/BeispielDolvex.QK, the companion file of a DOLVEX chimney), builds the priced tender
# through the manufacturer extension, writes the ordering basket Warenkorb.xml and prints its
# positions and the tender's net total. The output folder is the first argument, or
# build/sample-output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
cmake --build build --target sample_document sample_document2
out=$(realpath -m "${1:-build/sample-output}")
mkdir -p "$out"
build/prog/qk13384 "<PRINT PROJEKT=\"Beispiel\" DATEI=\"$out/Beispiel.pdf\" FORMAT=\"PDF\">"
if [ -e build/prog/libvelkqk.so ]; then
  rm -f "$out/Warenkorb.xml"
  build/prog/velk "ULMO_File=$out/Warenkorb.xml" ULMO_VERSION=1 ULMO_MODE=0 \
    "EN_FILE=$(realpath build/prog/BeispielDolvex.QK)"
else
  echo "Hinweis: die Herstellererweiterung libvelkqk.so ist in diesem Stand noch nicht gebaut;" \
    "das Angebotsprogramm schreibt keinen Warenkorb."
fi
echo "Ausgabeordner: $out"
