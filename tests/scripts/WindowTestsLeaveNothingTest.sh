#!/usr/bin/env bash
# The tests that start an X server and a window manager, run from a shell
# without a desktop session bus (a remote shell, CI), as a user whose home and
# XDG folders are an empty scratch folder: they write nothing there, and no
# process they started (a bus the bus library would launch for their display,
# the server, the window manager and what it starts, the game) is left once
# they have returned. Those processes run in the desktops' own scratch homes,
# made in the temporary folder, which the script points at a folder of its
# own: each inherits that folder's name, and none may be left in it.
#   WindowTestsLeaveNothingTest.sh TEST_PROGRAM GTEST_FILTER
set -uo pipefail
program="$1"
filter="$2"
home="$(mktemp -d)"
temporary="$(mktemp -d)"
log="$(mktemp)"
trap 'rm -rf "$home" "$temporary" "$log"' EXIT

# Without dbus-launch, the bus library starts no bus of its own whatever the
# tests do, and this check could not fail.
if ! command -v dbus-launch >/dev/null 2>&1; then
  echo "FAIL dbus-launch is missing (scripts/deps.sh --tests installs dbus-x11)"
  exit 1
fi

mkdir -m 700 "$home/runtime"
mkdir "$home/data" "$home/config" "$home/cache"
before="$(cd "$home" && find . | sort)"
# The test program itself draws nothing; the game it starts draws on the tests' own X server.
env -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
  XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" TMPDIR="$temporary" \
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$program" --gtest_filter="$filter" >"$log" 2>&1
status=$?
failures=0
if [ "$status" -ne 0 ] || ! grep -q '^\[  PASSED  \]' "$log"; then
  echo "FAIL the window tests did not pass (status $status):"
  cat "$log"
  failures=1
fi

after="$(cd "$home" && find . | sort)"
if [ "$before" != "$after" ]; then
  echo "FAIL the window tests wrote into the home or XDG folders:"
  diff <(printf '%s\n' "$before") <(printf '%s\n' "$after") | grep '^>'
  failures=1
fi
if [ -n "$(ls -A "$temporary")" ]; then
  echo "FAIL the window tests left their scratch folders behind:"
  ls -A "$temporary"
  failures=1
fi

left=()
for environ in /proc/[0-9]*/environ; do
  pid="${environ#/proc/}"
  pid="${pid%/environ}"
  [ "$pid" = "$$" ] && continue
  # Processes of other users, and those ended meanwhile, cannot be read.
  if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF -e "HOME=$home" -e "TMPDIR=$temporary"; then
    left+=("$pid $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null)")
  fi
done
if [ ${#left[@]} -gt 0 ]; then
  echo "FAIL processes started by the window tests are still running:"
  printf '  %s\n' "${left[@]}"
  for entry in "${left[@]}"; do kill "${entry%% *}" 2>/dev/null; done
  failures=1
fi
[ "$failures" -eq 0 ] && echo "The window tests wrote nothing into the home and left no process running."
exit "$failures"
