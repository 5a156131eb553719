#!/usr/bin/env bash
# scripts/deps.sh run by a user who is not root and has no working sudo, on
# its own and through play.sh and test.sh: it names the missing packages, the
# apt-get line to run as root (which fetches the package lists first: on a
# fresh system they are empty) and the command to run again after it, and
# stops. Every outside command it uses is a stand-in here, so nothing is
# installed or built.
set -uo pipefail
scripts="$(cd "$(dirname "$0")/../.." && pwd)/scripts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
checks=0

# A PATH of stand-ins: id says uid 1000, dpkg-query finds everything but
# libgtest-dev, apt-get and cmake record that they were called.
fake="$work/bin"
mkdir -p "$fake"
for tool in grep bash dirname; do ln -s "$(command -v "$tool")" "$fake/$tool"; done
cat >"$fake/id" <<'SH'
#!/bin/bash
[ "${1:-}" = "-u" ] && echo 1000 || echo "uid=1000(player)"
SH
cat >"$fake/dpkg-query" <<'SH'
#!/bin/bash
[ "${*: -1}" = "libgtest-dev" ] && exit 1
printf 'install ok installed'
SH
for tool in apt-get cmake; do
  printf '#!/bin/bash\necho "%s $*" >>"%s/calls"\n' "$tool" "$work" >"$fake/$tool"
done
chmod +x "$fake"/*

fail() { echo "FAIL $1"; failures=$((failures + 1)); }

# name, the sudo stand-in's body ("" for no sudo), the command the user runs
# and the one the message must send the user back to.
run_case() {
  local name="$1" sudo_body="$2" command="$3" again="$4"
  checks=$((checks + 1))
  rm -f "$fake/sudo" "$work/calls"
  if [ -n "$sudo_body" ]; then
    printf '#!/bin/bash\n%s\n' "$sudo_body" >"$fake/sudo"
    chmod +x "$fake/sudo"
  fi
  local out status
  out="$(cd "$work" && PATH="$fake" CI= DISPLAY=:0 /bin/bash $command </dev/null 2>&1)"
  status=$?
  local expected="  apt-get update && apt-get install --no-install-recommends libgtest-dev"
  [ "$status" -ne 0 ] || fail "$name: exit status 0"
  printf '%s\n' "$out" | grep -qxF -- "$expected" || fail "$name: no line '$expected' in:"$'\n'"$out"
  printf '%s\n' "$out" | grep -q "missing: libgtest-dev$" || fail "$name: the missing package is not named in:"$'\n'"$out"
  printf '%s\n' "$out" | grep -qxF -- "then run $again again." ||
    fail "$name: the message does not end with 'then run $again again.':"$'\n'"$out"
  if printf '%s\n' "$out" | grep -q "command not found"; then fail "$name: a command was not found:"$'\n'"$out"; fi
  if [ -e "$work/calls" ]; then fail "$name: something was installed or built: $(cat "$work/calls")"; fi
}

run_case "no sudo" "" "$scripts/deps.sh" "$scripts/deps.sh"
run_case "sudo refuses" 'echo "sudo: a password is required" >&2; exit 1' "$scripts/deps.sh" "$scripts/deps.sh"
run_case "play.sh without sudo" "" "$scripts/play.sh" "$scripts/play.sh"
run_case "test.sh without sudo" "" "$scripts/test.sh" "$scripts/test.sh"

if [ "$failures" -eq 0 ]; then echo "$checks passed, 0 failed"; exit 0; fi
echo "deps.sh without root: $failures checks failed"
exit 1
