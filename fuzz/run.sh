#!/usr/bin/env bash
# Runs the fuzzers of a fuzz build: the key-stream fuzzer (the whole program) for most of
# the time, the number answer and number text fuzzers for the rest, each from its seeds in
# the tree and with its dictionary. Any sanitizer report, broken check, crash or input
# slower than the timeout fails the run; the failing input is kept in build/fuzz-failures/.
# The last line gives the coverage reached: libFuzzer's edges (cov:) and the corpus size.
#
#   fuzz/run.sh BUILD [SECONDS]         a bounded run on scratch copies of the seeds
#   fuzz/run.sh --long BUILD [SECONDS]  a long run whose corpora grow in fuzz/corpus-work/
set -euo pipefail
long=0
if [ "${1:-}" = "--long" ]; then
  long=1
  shift
fi
build="$1"
seconds="${2:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
failures="$(pwd)/build/fuzz-failures"
mkdir -p "$failures"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"

summary=()

# run NAME SHARE SEEDS DICT MAX_LEN: NAME's fuzzer for SHARE percent of the time.
run() {
  local name="$1" share="$2" seeds="$3" dict="$4" max_len="$5"
  local time=$(( seconds * share / 100 ))
  [ "$time" -lt 1 ] && time=1
  local corpus="$scratch/$name"
  if [ "$long" = 1 ]; then
    corpus="$here/corpus-work/$name"
  fi
  mkdir -p "$corpus"
  [ -n "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  local log="$scratch/$name.log"
  local options=(-max_total_time="$time" -timeout=2 -report_slow_units=1 -rss_limit_mb=4096
                 -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$failures/$name-")
  [ -n "$dict" ] && options+=(-dict="$dict")
  local status=0
  "$build/fuzz/${name}_fuzzer" "${options[@]}" "$corpus" >"$log" 2>&1 || status=$?
  local reports='runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer'
  if [ "$status" != 0 ] || grep -qE "$reports" "$log"; then
    tail -n 60 "$log"
    echo "fuzz: $name failed, input kept in $failures"
    exit 1
  fi
  grep -E '^Slowest unit:' "$log" | tail -n 1 | sed "s/^/fuzz: $name: /" || true
  local last
  last="$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1)"
  local reached
  reached="$(sed -E 's/.*(cov: [0-9]+).*corp: ([0-9]+).*/\1 edges, corpus \2 inputs/' <<<"$last")"
  summary+=("$name $reached")
}

run key_stream 80 "$here/corpus" "$here/key_stream.dict" 1024
run number_answer 10 "$here/number-answer-corpus" "$here/number_answer.dict" 300
run number_text 10 "" "" 4

echo "fuzz: no failure in ${seconds}s: $(IFS=';'; echo "${summary[*]}" | sed 's/;/; /g')"
