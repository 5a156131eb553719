#!/usr/bin/env bash
# scripts/play.sh on a machine without a desktop session: it says so before
# installing or building anything, and names the start that works without a
# display. With a display, or a Qt platform chosen, it goes on to the build.
# The commands it would run are stand-ins that only record their calls.
set -uo pipefail
play="$(cd "$(dirname "$0")/../.." && pwd)/scripts/play.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
checks=0

fake="$work/bin"
mkdir -p "$fake"
for tool in grep bash dirname; do ln -s "$(command -v "$tool")" "$fake/$tool"; done
printf '#!/bin/bash\necho 0\n' >"$fake/id"
printf '#!/bin/bash\necho "dpkg-query $*" >>"%s/calls"\nprintf "install ok installed"\n' "$work" >"$fake/dpkg-query"
# The build stops play.sh before it could start a game.
printf '#!/bin/bash\necho "cmake $*" >>"%s/calls"\nexit 1\n' "$work" >"$fake/cmake"
chmod +x "$fake"/*

fail() { echo "FAIL $1"; failures=$((failures + 1)); }

# name, then the environment as NAME=value words.
run() {
  local name="$1"
  shift
  checks=$((checks + 1))
  rm -f "$work/calls"
  out="$(cd "$work" && env -i PATH="$fake" "$@" /bin/bash "$play" </dev/null 2>&1)"
  status=$?
  [ "$status" -ne 0 ] || fail "$name: exit status 0"
}

run "no display"
printf '%s\n' "$out" | grep -q "needs a graphical desktop session" || fail "no display: no word of the desktop session in:"$'\n'"$out"
printf '%s\n' "$out" | grep -qxF "  QT_QPA_PLATFORM=offscreen TAVLERO_QUIT_AFTER_START=1 $play" ||
  fail "no display: the start without a display is not named in:"$'\n'"$out"
if [ -e "$work/calls" ]; then fail "no display: it went on to $(head -1 "$work/calls")"; fi

for environment in DISPLAY=:0 WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=offscreen; do
  run "$environment" "$environment"
  if printf '%s\n' "$out" | grep -q "graphical desktop"; then fail "$environment: told there is no desktop:"$'\n'"$out"; fi
  grep -q "^cmake" "$work/calls" 2>/dev/null || fail "$environment: the game was not built:"$'\n'"$out"
done

if [ "$failures" -eq 0 ]; then echo "$checks passed, 0 failed"; exit 0; fi
echo "play.sh without a display: $failures checks failed"
exit 1
