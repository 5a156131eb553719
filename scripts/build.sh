#!/usr/bin/env bash
# Configures and builds into ./build (Ninja).
set -euo pipefail
cd "$(dirname "$0")/.."
# CI builds with warnings as errors; a developer's build only shows them.
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLERO_WERROR=$werror >/dev/null
cmake --build build --parallel "$(nproc)"
