#!/usr/bin/env bash
# Configures and builds into ./build (Ninja): every target, or only the
# targets named on the command line (and what they need). The build runs as
# many jobs at once as CMAKE_BUILD_PARALLEL_LEVEL says, else one per core.
# With --sanitize first, the build with AddressSanitizer and
# UndefinedBehaviorSanitizer (TAVLERO_SANITIZE=ON) goes into ./build-sanitize,
# optimised less and with line tables only, so that it builds in half the time
# and its reports still name file and line.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
sanitize=OFF
benchmarks=ON
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  sanitize=ON
  # Speed is measured on the plain build only.
  benchmarks=OFF
  flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")
  shift
fi
# CI builds with warnings as errors; a developer's build only shows them.
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLERO_WERROR=$werror \
  -DTAVLERO_SANITIZE=$sanitize -DTAVLERO_BENCHMARKS=$benchmarks ${flags[@]+"${flags[@]}"} >/dev/null
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
if [ $# -gt 0 ]; then
  targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$dir" --parallel "$jobs" "${targets[@]}"
else
  cmake --build "$dir" --parallel "$jobs"
fi
