#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows offscreen,
# sound on SDL's dummy driver).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" --tests --caller "$0"
"$here/scripts/build.sh"
cd "$here/build"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
