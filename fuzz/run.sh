#!/usr/bin/env bash
# Runs the key-stream fuzzer for a bounded time on a scratch copy of the seed corpus. A
# failing input is kept in build/fuzz-failures/ and the run fails.
set -euo pipefail
build="$1"
seconds="${2:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here"/corpus/* "$work"/
failures="$(pwd)/build/fuzz-failures"
mkdir -p "$failures"
if ! "$build/fuzz/key_stream_fuzzer" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
     -max_len=512 -print_final_stats=1 -artifact_prefix="$failures/" "$work" >"$work/log" 2>&1; then
  tail -n 60 "$work/log"
  echo "fuzz: failure, input kept in $failures"
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
echo "fuzz: no failure in ${seconds}s"
