#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test. Slow soaks and fuzz runs carry the label "slow" and are left out;
# run them with: ctest --preset slow
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
gyrovale_install_missing

cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug -j "$(nproc)"
