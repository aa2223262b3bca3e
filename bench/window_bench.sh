#!/usr/bin/env bash
# Prints the window program's figures beside those of a minimal freeglut program, under an
# Xvfb server of their own (with Mesa's software renderer): start to the banner's first
# picture, key to echo on the screen, CPU share at rest (the program's and the X server's)
# and peak memory, each as median and range over several runs.
# Usage: bench/window_bench.sh [BUILD_DIR] [RUNS] [IDLE_SECONDS]
#        (defaults build/release, 5 runs, 6 s at rest)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build/release}"
runs="${2:-5}"
idle="${3:-6}"
work="$(mktemp -d)"
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/window_minimal" "$here/window_minimal.c" -lglut -lGL

# The server writes its display number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

DISPLAY=":$(head -n1 "$work/display")" timeout 900 /usr/bin/python3 "$here/window_bench.py" \
  "$server" "$build/zephira1" "$work/window_minimal" "$runs" "$idle"
