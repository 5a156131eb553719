#!/usr/bin/env bash
# The README's check of an installed copy, run as written: this build is
# installed into a scratch prefix whose bin folder is on the PATH (as
# /usr/local/bin is), and the check line runs from the user's home folder,
# which is no profile. It ends with status 0 and leaves the user's default
# profile made.
# Arguments: the cmake program and the build folder.
set -uo pipefail
readme="$(cd "$(dirname "$0")/../.." && pwd)/README.md"
cmake_program="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
checks=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }

# The README's command lines are its indented ones.
starts="$(grep -E '^    .*TAVLERO_QUIT_AFTER_START=1' "$readme" | grep -v 'scripts/play\.sh')"
if [ -z "$starts" ]; then
  echo "FAIL the README gives no check of an installed copy"
  exit 1
fi

prefix="$work/installed copy"
# Every test that installs this build holds the lock: an install rewrites
# its lists of files and folders in the build folder.
if ! out="$(flock "$build/install.lock" "$cmake_program" --install "$build" --prefix "$prefix" 2>&1)"; then
  echo "FAIL the build does not install:"$'\n'"$out"
  exit 1
fi
home="$work/home"
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"

while IFS= read -r line; do
  command="${line#    }"
  checks=$((checks + 1))
  rm -rf "$home/.local" "$home/.config"
  # A user's terminal: nothing of the program in the environment, no sound
  # card. A check that waits for an answer fails too; timeout only ends it.
  out="$(cd "$home" && env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" XDG_RUNTIME_DIR="$work/run" \
    SDL_AUDIODRIVER=dummy timeout 120 bash -c "$command" 2>&1 </dev/null)"
  status=$?
  [ "$status" -eq 0 ] || fail "'$command' ended with status $status:"$'\n'"$out"
  [ -f "$home/.local/share/tavlero/Default/Slotdata.kvx" ] ||
    fail "'$command' did not start in the default profile ~/.local/share/tavlero/Default"
done <<<"$starts"

if [ "$failures" -eq 0 ]; then echo "$checks passed, 0 failed"; exit 0; fi
echo "the README's check of an installed copy: $failures checks failed"
exit 1
