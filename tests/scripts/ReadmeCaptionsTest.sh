#!/usr/bin/env bash
# The README names buttons as the screen shows them: "Save & Quit", never the
# doubled ampersand that the program's source writes for one shown "&".
# Command lines (indented blocks and `code`) may hold shell's "&&".
set -uo pipefail
readme="$(cd "$(dirname "$0")/../.." && pwd)/README.md"
found="$(grep -n -v '^    ' "$readme" | sed 's/`[^`]*`//g' | grep '&&')"
if [ -n "$found" ]; then
  echo "FAIL the README names a caption with '&&':"
  printf '%s\n' "$found"
  exit 1
fi
echo "1 passed, 0 failed"
