#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on the default
# profile (copied to the user's data directory on the first run).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
profile="${XDG_DATA_HOME:-$HOME/.local/share}/tavlero/Default"
if [ ! -e "$profile/Slotdata.kvx" ] && [ -d "$here/build/share/tavlero/Default" ]; then
  mkdir -p "$profile"
  cp -rn "$here/build/share/tavlero/Default/." "$profile/"
fi
mkdir -p "$profile"
cd "$profile"
exec "$here/build/bin/tavlero"
