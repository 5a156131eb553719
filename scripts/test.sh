#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows offscreen,
# sound on SDL's dummy driver). The tests run as many at once as
# CTEST_PARALLEL_LEVEL says, else as many as the build's jobs
# (CMAKE_BUILD_PARALLEL_LEVEL), else one per core.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" --tests --caller "$0"
"$here/scripts/build.sh"
cd "$here/build"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# The game's own settings, which a player may have exported in this shell,
# are each test's to set: the tests run on the shipped databases and their
# own scratch folders.
unset TAVLERO_DB_PASSWORD TAVLERO_PROFILE TAVLERO_QUIT_AFTER_START TAVLERO_SHARE_DIR
ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}" --timeout 300
