#!/usr/bin/env bash
# scripts/deps.sh run by a user who is not root and has no working sudo: it
# names the missing packages and the apt-get line to run as root, and stops.
# Every outside command it uses is a stand-in here, so nothing is installed.
set -uo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/deps.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# A PATH of stand-ins: id says uid 1000, dpkg-query finds everything but
# libgtest-dev, apt-get records that it was called.
fake="$work/bin"
mkdir -p "$fake"
ln -s "$(command -v grep)" "$fake/grep"
cat >"$fake/id" <<'SH'
#!/bin/bash
[ "${1:-}" = "-u" ] && echo 1000 || echo "uid=1000(player)"
SH
cat >"$fake/dpkg-query" <<'SH'
#!/bin/bash
[ "${*: -1}" = "libgtest-dev" ] && exit 1
printf 'install ok installed'
SH
cat >"$fake/apt-get" <<SH
#!/bin/bash
echo "apt-get \$*" >>"$work/apt-calls"
SH
chmod +x "$fake"/*

run_case() {  # name, then the sudo stand-in's body or "" for no sudo
  local name="$1" sudo_body="$2"
  rm -f "$fake/sudo" "$work/apt-calls"
  if [ -n "$sudo_body" ]; then
    printf '#!/bin/bash\n%s\n' "$sudo_body" >"$fake/sudo"
    chmod +x "$fake/sudo"
  fi
  local out status
  out="$(PATH="$fake" CI= /bin/bash "$script" </dev/null 2>&1)"
  status=$?
  local expected="  apt-get install --no-install-recommends libgtest-dev"
  if [ "$status" -eq 0 ]; then echo "FAIL $name: exit status 0"; failures=$((failures + 1)); fi
  if ! printf '%s\n' "$out" | grep -qxF -- "$expected"; then
    echo "FAIL $name: no line '$expected' in:"; printf '%s\n' "$out"; failures=$((failures + 1))
  fi
  if ! printf '%s\n' "$out" | grep -q "missing: libgtest-dev$"; then
    echo "FAIL $name: the missing package is not named in:"; printf '%s\n' "$out"; failures=$((failures + 1))
  fi
  if printf '%s\n' "$out" | grep -q "command not found"; then
    echo "FAIL $name: a command was not found:"; printf '%s\n' "$out"; failures=$((failures + 1))
  fi
  if [ -e "$work/apt-calls" ]; then
    echo "FAIL $name: apt-get was run: $(cat "$work/apt-calls")"; failures=$((failures + 1))
  fi
}

run_case "no sudo" ""
run_case "sudo refuses" 'echo "sudo: a password is required" >&2; exit 1'

if [ "$failures" -eq 0 ]; then echo "2 passed, 0 failed"; exit 0; fi
echo "deps.sh without root: $failures checks failed"
exit 1
