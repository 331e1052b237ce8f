#!/usr/bin/env bash
# Installs what the build needs from Debian's packages, where it is missing.
set -euo pipefail
need=()
command -v g++ >/dev/null || need+=(g++)
command -v cmake >/dev/null || need+=(cmake)
[ -f /usr/include/png.h ] || need+=(libpng-dev)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
command -v make >/dev/null || need+=(make)
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${need[@]}"
fi
