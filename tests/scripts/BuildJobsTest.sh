#!/usr/bin/env bash
# The build and the tests run as many jobs at once as the user allows: the
# README's line that limits them, run as written, builds and tests with that
# many; CTEST_PARALLEL_LEVEL sets the tests' own; with neither, one job per
# core. The scripts run on a copy of the checkout with stand-in commands that
# only record their calls.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
checks=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }

checkout="$work/checkout"
mkdir -p "$checkout/build" "$checkout/build-sanitize"
cp -r "$root/scripts" "$checkout/"
fake="$work/bin"
mkdir -p "$fake"
for tool in grep bash dirname; do ln -s "$(command -v "$tool")" "$fake/$tool"; done
printf '#!/bin/bash\necho 0\n' >"$fake/id"
printf '#!/bin/bash\necho 8\n' >"$fake/nproc"
printf '#!/bin/bash\nprintf "install ok installed"\n' >"$fake/dpkg-query"
real_ctest="$(command -v ctest)"
for tool in cmake ctest; do
  printf '#!/bin/bash\necho "%s $*" >>"%s/calls"\n' "$tool" "$work" >"$fake/$tool"
done
# The stand-in ctest also records the sanitizers' options it is given.
printf 'for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do echo "$v=${!v-}" >>"%s/calls"; done\n' "$work" >>"$fake/ctest"
chmod +x "$fake"/*

# name, the command line, then the jobs expected of the build and of ctest ("" where not run).
run_case() {
  local name="$1" command="$2" build_jobs="$3" test_jobs="$4"
  checks=$((checks + 1))
  rm -f "$work/calls"
  local out
  out="$(cd "$checkout" && env -i PATH="$fake" /bin/bash -c "$command" </dev/null 2>&1)" ||
    fail "$name: '$command' failed:"$'\n'"$out"
  grep -q "^cmake --build build --parallel $build_jobs\b" "$work/calls" 2>/dev/null ||
    fail "$name: the build did not run $build_jobs jobs:"$'\n'"$(cat "$work/calls" 2>/dev/null)"
  if [ -n "$test_jobs" ]; then
    grep -q "^ctest .*--parallel $test_jobs\b" "$work/calls" ||
      fail "$name: the tests did not run $test_jobs at once:"$'\n'"$(cat "$work/calls")"
  fi
}

readme_line="$(grep -E '^    CMAKE_BUILD_PARALLEL_LEVEL=[0-9]+ ' "$root/README.md" | head -1)"
readme_line="${readme_line#    }"
if [ -z "$readme_line" ]; then
  fail "the README does not say how to limit the build's jobs with CMAKE_BUILD_PARALLEL_LEVEL"
else
  jobs="${readme_line#CMAKE_BUILD_PARALLEL_LEVEL=}"
  jobs="${jobs%% *}"
  expected_tests=""
  case "$readme_line" in *scripts/test.sh*) expected_tests="$jobs" ;; esac
  run_case "the README's line" "$readme_line" "$jobs" "$expected_tests"
fi
run_case "one job per core" "./scripts/test.sh" 8 8
run_case "the build's jobs" "CMAKE_BUILD_PARALLEL_LEVEL=3 ./scripts/build.sh tavlero" 3 ""
run_case "the tests' own" "CMAKE_BUILD_PARALLEL_LEVEL=2 CTEST_PARALLEL_LEVEL=5 ./scripts/test.sh" 2 5

# --only builds and runs just the test programs it names, with the data they read.
checks=$((checks + 1))
rm -f "$work/calls"
out="$(cd "$checkout" && env -i PATH="$fake" /bin/bash -c "./scripts/test.sh --sanitize --only screen,editors" </dev/null 2>&1)" ||
  fail "--only failed:"$'\n'"$out"
grep -qx "cmake --build build-sanitize --parallel 8 --target test_screen --target test_editors --target tavlero_data" "$work/calls" ||
  fail "--only did not build just its programs:"$'\n'"$(cat "$work/calls" 2>/dev/null)"
grep -qx 'ctest .* -L ^test_(screen|editors)\$' "$work/calls" ||
  fail "--only did not run just its programs:"$'\n'"$(cat "$work/calls" 2>/dev/null)"
# A run that matches no test fails (ctest alone says "No tests were found" and passes).
checks=$((checks + 1))
grep '^ctest ' "$work/calls" | grep -qv -- '--no-tests=error' &&
  fail "ctest was not told that no test found is a failure:"$'\n'"$(cat "$work/calls")"
checks=$((checks + 1))
mkdir "$work/empty"
if (cd "$work/empty" && "$real_ctest" --no-tests=error -L '^test_none$' >/dev/null 2>&1); then
  fail "ctest with --no-tests=error passed a run of no test"
fi
# A sanitizer's report ends the process with a status that no test expects of
# a game it starts (a refused file ends the game with 1), whatever the user's options.
for options in "" "ASAN_OPTIONS=verbosity=0 LSAN_OPTIONS=verbosity=0 UBSAN_OPTIONS=verbosity=0"; do
  checks=$((checks + 1))
  rm -f "$work/calls"
  (cd "$checkout" && env -i PATH="$fake" $options /bin/bash -c "./scripts/test.sh --sanitize" </dev/null >/dev/null 2>&1)
  for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    line="$(grep "^$v=" "$work/calls" 2>/dev/null)"
    status="$(sed -n 's/.*exitcode=\([0-9]*\).*/\1/p' <<<"$line")"
    if [ -z "$status" ] || [ "$status" -le 1 ]; then
      fail "--sanitize ${options:+with $options }leaves a report's status to the sanitizer's default: '$line'"
    fi
  done
done

checks=$((checks + 1))
rm -f "$work/calls"
if out="$(cd "$checkout" && env -i PATH="$fake" /bin/bash -c "./scripts/test.sh --only 'screen;rm'" </dev/null 2>&1)"; then
  fail "--only took a list that names no test program"
elif [ -e "$work/calls" ]; then
  fail "--only built or ran something for a list that names no test program:"$'\n'"$(cat "$work/calls")"
fi

if [ "$failures" -eq 0 ]; then echo "$checks passed, 0 failed"; exit 0; fi
echo "the build's jobs: $failures checks failed"
exit 1
