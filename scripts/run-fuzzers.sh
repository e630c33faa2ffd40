#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a bounded time, each fuzz-NAME from a copy of the seeds in
# tests/fuzz/seeds/NAME/. Inputs that fail are kept in BUILD_DIR/fuzz-artifacts/NAME/.
# Usage: run-fuzzers.sh BUILD_DIR    (FUZZ_SECONDS sets the time per target, 60 by default)
# Exits non-zero when a target crashes, leaks or reports undefined behaviour, or when there is none to run.
set -euo pipefail

build_dir=${1:?usage: run-fuzzers.sh BUILD_DIR}
seconds=${FUZZ_SECONDS:-60}
repo=$(cd "$(dirname "$0")/.." && pwd)

fuzzers=()
for candidate in "$build_dir"/tests/fuzz/fuzz-*; do
  [ -f "$candidate" ] && [ -x "$candidate" ] && fuzzers+=("$candidate")
done
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "run-fuzzers: no fuzz-* executables in $build_dir/tests/fuzz" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=()
for fuzzer in "${fuzzers[@]}"; do
  name=${fuzzer##*/fuzz-}
  corpus="$work/$name"
  artifacts="$build_dir/fuzz-artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  if [ -d "$repo/tests/fuzz/seeds/$name" ]; then
    cp -R "$repo/tests/fuzz/seeds/$name/." "$corpus/"
  fi
  log="$work/$name.log"
  echo "== fuzz-$name for ${seconds}s"
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 &&
    ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: ' "$log"; then
    grep -E '^stat::number_of_executed_units|^Done ' "$log" || true
  else
    failed+=("fuzz-$name")
    tail -n 80 "$log"
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "run-fuzzers: failed: ${failed[*]} (inputs in $build_dir/fuzz-artifacts/)" >&2
  exit 1
fi
echo "run-fuzzers: all ${#fuzzers[@]} targets ran clean"
