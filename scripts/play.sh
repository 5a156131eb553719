#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on the default
# profile: the program copies the shipped one to the user's data directory
# (~/.local/share/tavlero/Default) the first time and starts in it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
# Only the game and the data it reads; the tests and benchmarks are built by test.sh.
"$here/scripts/build.sh" tavlero tavlero_data
export TAVLERO_PROFILE=Default
exec "$here/build/bin/tavlero"
