#!/usr/bin/env bash
# Runs the fuzzers of a fuzz build: the key-stream fuzzer (the whole program) for most of
# the time, the number answer, text value and number text fuzzers for the rest, each from
# its seeds in the tree and with its dictionary. Any sanitizer report, broken check, crash
# or input slower than the timeout fails the run; the failing input is kept in
# build/fuzz-failures/. The last line gives the coverage reached: libFuzzer's edges (cov:)
# and the corpus size.
#
#   fuzz/run.sh BUILD [SECONDS]            a bounded run on scratch copies of the seeds
#   fuzz/run.sh --long BUILD [SECONDS] [WORKERS]
#                                          a long run whose corpora grow in
#                                          fuzz/corpus-work/, each fuzzer on WORKERS
#                                          processes (default 1) that share what they find
#                                          (-fork, whose cov: counts differ from one
#                                          process's)
#   fuzz/run.sh --minimise BUILD           each seed folder again: its hand-named seeds,
#                                          then whatever else of it and of
#                                          fuzz/corpus-work/ adds edges (-merge=1)
#
# A seed folder that is missing or empty fails the run: the fuzzer would start from
# nothing and the run would prove little. The hand-named seeds (any name that is not the
# 40-digit hash libFuzzer gives what it finds) document roads through the program, and the
# minimising keeps every one of them.
set -euo pipefail
mode=bounded
case "${1:-}" in
  --long) mode=long; shift ;;
  --minimise) mode=minimise; shift ;;
esac
build="$1"
seconds="${2:-60}"
workers="${3:-1}"
here="$(cd "$(dirname "$0")" && pwd)"
failures="$(pwd)/build/fuzz-failures"
mkdir -p "$failures"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The project's options come after the caller's, so that a caller's ASAN_OPTIONS or
# UBSAN_OPTIONS can add to them but not switch leak detection or halting off.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:print_stacktrace=1"

summary=()

is_hash_name() { [[ "$(basename "$1")" =~ ^[0-9a-f]{40}$ ]]; }

# seeds_present SEEDS: fails unless SEEDS is a folder with at least one file.
seeds_present() {
  local seeds="$1"
  if [ ! -d "$seeds" ] || [ -z "$(find "$seeds" -maxdepth 1 -type f -print -quit)" ]; then
    echo "fuzz: the seed folder $seeds is missing or empty"
    exit 1
  fi
}

reports='runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer'

# fail NAME LOG: shows the end of the log, and the first sanitizer report where the end
# holds only its stack, and fails the run.
fail() {
  tail -n 60 "$2"
  grep -m 1 -E "$reports" "$2" || true
  echo "fuzz: $1 failed, input kept in $failures"
  exit 1
}

# minimise NAME SEEDS MAX_LEN: SEEDS becomes its hand-named seeds and whatever else of
# SEEDS and of the grown corpus adds edges to them. Merged on edges alone (-use_counters=0)
# the grown key-stream corpus keeps every edge and line it reaches in a fifth of the
# inputs that its hit counts would keep, so that the replay test and the start of the
# bounded run stay quick.
minimise() {
  local name="$1" seeds="$2" max_len="$3"
  local merged="$scratch/$name-merged" log="$scratch/$name.log"
  mkdir -p "$merged"
  local seed
  for seed in "$seeds"/*; do
    is_hash_name "$seed" || cp "$seed" "$merged"/
  done
  local grown=()
  [ -d "$here/corpus-work/$name" ] && grown+=("$here/corpus-work/$name")
  "$build/fuzz/${name}_fuzzer" -merge=1 -use_counters=0 -max_len="$max_len" -timeout=2 \
    -rss_limit_mb=4096 "$merged" "$seeds" "${grown[@]}" >"$log" 2>&1 || fail "$name" "$log"
  local before
  before="$(find "$seeds" -maxdepth 1 -type f | wc -l)"
  find "$seeds" -maxdepth 1 -type f -delete
  cp "$merged"/* "$seeds"/
  summary+=("$name $before seeds before, $(find "$seeds" -maxdepth 1 -type f | wc -l) now")
}

# run NAME SHARE SEEDS DICT MAX_LEN: NAME's fuzzer for SHARE percent of the time, from the
# seeds in SEEDS (none when empty).
run() {
  local name="$1" share="$2" seeds="$3" dict="$4" max_len="$5"
  if [ "$mode" = minimise ]; then
    [ -n "$seeds" ] && minimise "$name" "$seeds" "$max_len"
    return 0
  fi
  local time=$(( seconds * share / 100 ))
  [ "$time" -lt 1 ] && time=1
  local corpus="$scratch/$name"
  if [ "$mode" = long ]; then
    corpus="$here/corpus-work/$name"
  fi
  mkdir -p "$corpus"
  if [ -n "$seeds" ]; then cp -n "$seeds"/* "$corpus"/; fi
  local log="$scratch/$name.log"
  # -len_control=0: lengths up to max_len from the start, not grown slowly from the
  # longest seed.
  local options=(-max_total_time="$time" -timeout=2 -report_slow_units=1 -rss_limit_mb=4096
                 -max_len="$max_len" -len_control=0 -print_final_stats=1
                 -artifact_prefix="$failures/$name-")
  [ -n "$dict" ] && options+=(-dict="$dict")
  [ "$workers" -gt 1 ] && options+=(-fork="$workers")
  local status=0
  "$build/fuzz/${name}_fuzzer" "${options[@]}" "$corpus" >"$log" 2>&1 || status=$?
  if [ "$status" != 0 ] || grep -qE "$reports" "$log"; then
    fail "$name" "$log"
  fi
  grep -E '^Slowest unit:' "$log" | tail -n 1 | sed "s/^/fuzz: $name: /" || true
  local last
  last="$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1)"
  local reached
  reached="$(sed -E 's/.*(cov: [0-9]+).*corp: ([0-9]+).*/\1 edges, corpus \2 inputs/' <<<"$last")"
  summary+=("$name $reached")
}

# Each fuzzer: its name, its share of the time in percent, its seed folder and dictionary
# in fuzz/ (- for none) and its longest input.
fuzzers=(
  "key_stream    75 corpus               key_stream.dict    1024"
  "number_answer 10 number-answer-corpus number_answer.dict 300"
  "text_value    10 text-value-corpus    text_value.dict    300"
  "number_text    5 -                    -                  4"
)
in_fuzz() { if [ "$1" = - ]; then echo ""; else echo "$here/$1"; fi; }
for fuzzer in "${fuzzers[@]}"; do
  read -r name share seeds dict max_len <<<"$fuzzer"
  [ "$seeds" = - ] || seeds_present "$(in_fuzz "$seeds")"
done
for fuzzer in "${fuzzers[@]}"; do
  read -r name share seeds dict max_len <<<"$fuzzer"
  run "$name" "$share" "$(in_fuzz "$seeds")" "$(in_fuzz "$dict")" "$max_len"
done

if [ "$mode" = minimise ]; then
  echo "fuzz: seeds minimised: $(IFS=';'; echo "${summary[*]}" | sed 's/;/; /g')"
else
  echo "fuzz: no failure in ${seconds}s: $(IFS=';'; echo "${summary[*]}" | sed 's/;/; /g')"
fi
