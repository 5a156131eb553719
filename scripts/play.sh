#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on the default
# profile: the program copies the shipped one to the user's data directory
# (~/.local/share/tavlero/Default) the first time and starts in it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# The game is a desktop window: without a desktop session Qt can only abort
# after the build with "could not connect to display", so say it first.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  {
    echo "The game needs a graphical desktop session, and this one has none"
    echo "(neither DISPLAY nor WAYLAND_DISPLAY is set). Run $0 from a terminal of"
    echo "your desktop. To check only that the game starts, without a display:"
    echo "  QT_QPA_PLATFORM=offscreen TAVLERO_QUIT_AFTER_START=1 $0"
  } >&2
  exit 1
fi
"$here/scripts/deps.sh" --caller "$0"
# Only the game and the data it reads; the tests and benchmarks are built by test.sh.
"$here/scripts/build.sh" tavlero tavlero_data
export TAVLERO_PROFILE=Default
exec "$here/build/bin/tavlero"
