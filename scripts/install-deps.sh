#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the sample run need; only what is missing.
set -euo pipefail
pkgs=(
  cmake ninja-build g++ clang ccache pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  python3 python3-dbf
  libcairo2-dev libpango1.0-dev libjpeg-dev libcups2-dev poppler-utils fonts-liberation
  libwxgtk3.2-dev libx11-dev xvfb xauth openbox wx3.2-i18n
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq >/dev/null
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
