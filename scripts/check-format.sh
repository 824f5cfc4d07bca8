#!/usr/bin/env bash
# Checks the formatting of the lines changed since a base commit against .clang-format.
#   scripts/check-format.sh [base]      base defaults to main; changes in the work tree count too
# Prints the reformatting that the changed lines need and exits 1 when there is any; untouched
# lines are never looked at, so the tree can be formatted step by step.
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-main}
tool=$(command -v git-clang-format || command -v git-clang-format-14 || true)
if [[ -z $tool ]]; then
  echo "check-format: git-clang-format not found (apt-get install clang-format)" >&2
  exit 2
fi
if ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null; then
  echo "check-format: unknown base '$base'" >&2
  exit 2
fi
# Compare with the point where this branch left the base, so that the base's own later changes
# are not counted as ours.
from=$(git merge-base "$base" HEAD)
out=$("$tool" --binary "$(command -v clang-format || command -v clang-format-14)" --style=file --diff \
        --extensions c,cc,cpp,h,hpp "$from" -- 2>&1) || true
case $out in
  ""|"no modified files to format"|"clang-format did not modify any files")
    echo "check-format: changed lines are formatted"
    exit 0 ;;
esac
printf '%s\n' "$out"
echo "check-format: the changed lines above need formatting" >&2
exit 1
