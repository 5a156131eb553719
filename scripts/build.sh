#!/usr/bin/env bash
# Configures and builds into ./build (Ninja): every target, or only the
# targets named on the command line (and what they need). The build runs as
# many jobs at once as CMAKE_BUILD_PARALLEL_LEVEL says, else one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
# CI builds with warnings as errors; a developer's build only shows them.
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLERO_WERROR=$werror >/dev/null
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
if [ $# -gt 0 ]; then
  targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build build --parallel "$jobs" "${targets[@]}"
else
  cmake --build build --parallel "$jobs"
fi
