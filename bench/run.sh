#!/usr/bin/env bash
# Runs every benchmark program of a build and prints its figures.
set -euo pipefail
build="$1"
for b in "$build"/*_bench; do
  [ -x "$b" ] && "$b"
done
here="$(cd "$(dirname "$0")" && pwd)"
for s in "$here"/*.sh; do
  [ "$(basename "$s")" = run.sh ] && continue
  [ -x "$s" ] && "$s" "$build"
done
exit 0
