#!/usr/bin/env bash
# Builds everything and runs all tests. Extra args go to cmake (e.g. -DQK_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${QK_BUILD_DIR:-build}
scripts/build.sh "$dir" -DQK_WERROR=ON "$@"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
