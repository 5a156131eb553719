#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows offscreen,
# sound on SDL's dummy driver). The tests run as many at once as
# CTEST_PARALLEL_LEVEL says, else as many as the build's jobs
# (CMAKE_BUILD_PARALLEL_LEVEL), else one per core.
#
# With --sanitize first, the build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize) runs them, and any report fails
# its test. With --only and a list of test programs (screen,editors), only
# those are built and run. Further arguments go to ctest, e.g. -L test_screen
# for the tests of one test program.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build=(); dir=build; targets=(); labels=()
if [ "${1:-}" = "--sanitize" ]; then
  build=(--sanitize); dir=build-sanitize
  shift
  # Leaks are reported too; the libraries' own that live until the end are not ours.
  # A report ends its process with a status of its own, which no test expects
  # of a game it starts (a refused file ends the game with 1).
  status=86
  export ASAN_OPTIONS="detect_leaks=1:exitcode=$status${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$here/tests/support/lsan.supp:print_suppressions=0:exitcode=$status${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:exitcode=$status${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
fi
if [ "${1:-}" = "--only" ]; then
  if [[ ! "${2:-}" =~ ^[a-z]+(,[a-z]+)*$ ]]; then
    echo "--only takes test programs by folder, e.g. --only screen,editors" >&2
    exit 2
  fi
  IFS=, read -ra programs <<<"$2"
  for p in "${programs[@]}"; do targets+=("test_$p"); done
  # The tests read the shipped data from the build tree.
  targets+=(tavlero_data)
  labels=(-L "^test_(${2//,/|})\$")
  shift 2
fi
"$here/scripts/deps.sh" --tests --caller "$0"
"$here/scripts/build.sh" ${build[@]+"${build[@]}"} ${targets[@]+"${targets[@]}"}
cd "$here/$dir"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# The game's own settings, which a player may have exported in this shell,
# are each test's to set: the tests run on the shipped databases and their
# own scratch folders.
unset TAVLERO_DB_PASSWORD TAVLERO_PROFILE TAVLERO_QUIT_AFTER_START TAVLERO_SHARE_DIR
# A run that matches no test is a failure, not a pass.
ctest --output-on-failure --no-tests=error --parallel "${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}" --timeout 300 \
  ${labels[@]+"${labels[@]}"} "$@"
