#!/usr/bin/env bash
# Prints the window program's figures under Xvfb: start to the banner's first frame, key
# event to the swap that shows its echo, CPU share idle at the main menu, peak memory.
# Usage: bench/window_bench.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build/release}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/window_frame_probe.so" "$here/window_frame_probe.c" -ldl -lGL
timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" \
  python3 "$here/window_bench.py" "$build/zephira1" "$work/window_frame_probe.so"
