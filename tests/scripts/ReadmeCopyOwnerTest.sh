#!/usr/bin/env bash
# The README's word on which copy opens .kvx files after play.sh and then an
# install, run as written. A scratch checkout holds this build installed
# into its build folder and the real play.sh, whose install and build steps
# are stand-ins that do nothing; this build installed into a scratch prefix
# on the PATH is the install. In a scratch home:
# - play.sh's check without a display registers the files for the build's
#   program, and the installed copy's check leaves them with it;
# - the README's lines that remove the build's program and start the
#   installed copy pass them to the installed copy;
# - the build's program back (a later play.sh) leaves them with it.
# Arguments: the cmake program and the build folder.
set -uo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
readme="$source_dir/README.md"
cmake_program="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
checks=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }

# --- What the README says ---------------------------------------------------
play_check="$(grep -E '^    .*TAVLERO_QUIT_AFTER_START=1 \./scripts/play\.sh$' "$readme" | sed 's/^    //')"
installed_check="$(grep -E '^    .*TAVLERO_QUIT_AFTER_START=1 tavlero$' "$readme" | head -1 | sed 's/^    //')"
# The indented lines after "for example:" in the paragraph on which copy opens the files.
pass_lines="$(awk '/^The copy that opens `\.kvx` files/{on = 1} on && /for example:$/{take = 1; next}
  take && /^    /{sub(/^    /, ""); print; next} take && /^[^ ]/{exit}' "$readme")"
if [ -z "$play_check" ] || [ -z "$installed_check" ] || [ -z "$pass_lines" ]; then
  echo "FAIL the README gives no check without a display, no check of an installed copy, or no lines that pass the files on"
  exit 1
fi

# Installs this build into $1. Every test that installs this build holds the
# lock: an install rewrites its lists of files and folders in the build folder.
install_into() {
  flock "$build/install.lock" "$cmake_program" --install "$build" --prefix "$1" >/dev/null
}
checkout="$work/checkout"
installed="$work/installed"
install_into "$checkout/build" && install_into "$installed" || { echo "FAIL the build does not install"; exit 1; }
mkdir -p "$checkout/scripts"
cp "$source_dir/scripts/play.sh" "$checkout/scripts/play.sh"
for step in deps.sh build.sh; do printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/$step"; done
chmod +x "$checkout/scripts/"*.sh
home="$work/home"
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"

# Runs the README's lines $2 in folder $1, from a user's terminal without a sound card.
run_lines() {
  local out status
  checks=$((checks + 1))
  out="$(cd "$1" && env -i PATH="$installed/bin:/usr/bin:/bin" HOME="$home" XDG_RUNTIME_DIR="$work/run" \
    SDL_AUDIODRIVER=dummy timeout 120 bash -e -c "$2" 2>&1 </dev/null)"
  status=$?
  [ "$status" -eq 0 ] || fail "'$2' ended with status $status:"$'\n'"$out"
}
# The program the registration of .kvx files opens them with.
registered() {
  sed -n 's/^Exec="\(.*\)" %f$/\1/p' "$home/.local/share/applications/tavlero-kvx.desktop" 2>/dev/null
}
expect_registered() {
  checks=$((checks + 1))
  [ "$(registered)" = "$1" ] || fail "$2: .kvx files open with '$(registered)', not with $1"
}

run_lines "$checkout" "$play_check"
expect_registered "$checkout/build/bin/tavlero" "after play.sh"
run_lines "$home" "$installed_check"
expect_registered "$checkout/build/bin/tavlero" "after play.sh and a start of the installed copy"
run_lines "$checkout" "$pass_lines"
expect_registered "$installed/bin/tavlero" "after the build's program is gone"
cp "$installed/bin/tavlero" "$checkout/build/bin/tavlero"
run_lines "$checkout" "$play_check"
expect_registered "$installed/bin/tavlero" "after play.sh built the program again"

if [ "$failures" -eq 0 ]; then echo "$checks passed, 0 failed"; exit 0; fi
echo "the README's word on which copy opens .kvx files: $failures of $checks checks failed"
exit 1
