#!/usr/bin/env bash
# Builds everything and runs all tests. Extra args go to cmake (e.g. -DQK_SANITIZE=ON).
# The tests build without the optimiser and with line tables only: it keeps the build quick and
# the tests check behaviour, not speed (speed lives in bench/).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${QK_BUILD_DIR:-build-test}
start=$(date +%s)
scripts/build.sh "$dir" -DQK_WERROR=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" "$@"
echo "build: $(( $(date +%s) - start )) s"
start=$(date +%s)
ctest --test-dir "$dir" --output-on-failure --timeout 600 -j"$(nproc)"
echo "tests: $(( $(date +%s) - start )) s"
