#!/usr/bin/env bash
# Installs what is missing, builds the game with its stand-in data, and starts it.
# Arguments are passed to the game (for example: scripts/run.sh --headless --frames 600).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
gyrovale_install_missing

cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/gyrovale "$@"
