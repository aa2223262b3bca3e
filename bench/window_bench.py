#!/usr/bin/env python3
"""Figures of the window program under an X server (run through window_bench.sh):
the time from process start to the first frame that shows the banner, the time from a key
event to the buffer swap that shows its echo, the CPU share over 10 s idle at the main menu,
and the peak resident memory. A preloaded probe (window_frame_probe.c) logs key events and
swaps on the monotonic clock."""
import os
import statistics
import subprocess
import sys
import time

program, probe = sys.argv[1], sys.argv[2]
log_path = os.path.join(os.path.dirname(probe), "probe.log")
env = dict(os.environ, LD_PRELOAD=probe, ZEPHIRA_PROBE_LOG=log_path, ALSOFT_DRIVERS="null")
ticks = os.sysconf("SC_CLK_TCK")


def events():
    if not os.path.exists(log_path):
        return []
    with open(log_path) as f:
        return [line.split() for line in f if line.strip()]


def wait_for(predicate, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(0.01)
    return False


def xdotool(*args, check=True):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=check, timeout=20,
                   stderr=subprocess.DEVNULL)


def cpu_seconds(pid):
    fields = open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks


started = time.monotonic()
process = subprocess.Popen([program], env=env)
try:
    wait_for(lambda: any(e[0] == "swap" and e[2] == "1" for e in events()))
    banner = next(float(e[1]) for e in events() if e[0] == "swap" and e[2] == "1")
    print("start to first banner frame: %.1f ms" % ((banner - started) * 1000))
    frames_before = sum(1 for e in events() if e[0] == "swap" and float(e[1]) <= banner)
    print("frames drawn up to it:       %d" % frames_before)

    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Untitled$"], capture_output=True, timeout=20).stdout.split()[0]
    xdotool("mousemove", "--window", window.decode(), 320, 200)
    xdotool("key", "--window", window.decode(), "Return", "Return")
    time.sleep(1.0)

    # Key to echo: type a digit and take it back, twenty times each.
    latencies = []
    for i in range(40):
        seen = len(events())
        xdotool("key", "--window", window.decode(), "1" if i % 2 == 0 else "BackSpace")
        wait_for(lambda: any(e[0] == "swap" for e in events()[seen:]
                             if any(k[0] == "key" for k in events()[seen:])))
        new = events()[seen:]
        key = next(float(e[1]) for e in new if e[0] == "key")
        swap = next(float(e[1]) for e in new if e[0] == "swap" and float(e[1]) >= key)
        latencies.append((swap - key) * 1000)
        time.sleep(0.1)
    print("key event to echo swap:      median %.1f ms, max %.1f ms over %d keys"
          % (statistics.median(latencies), max(latencies), len(latencies)))

    # Idle at the main menu: only the cursor blinks.
    time.sleep(0.5)
    swaps_before = sum(1 for e in events() if e[0] == "swap")
    cpu_before, wall_before = cpu_seconds(process.pid), time.monotonic()
    time.sleep(10)
    cpu_after, wall_after = cpu_seconds(process.pid), time.monotonic()
    swaps = sum(1 for e in events() if e[0] == "swap") - swaps_before
    print("idle at the main menu:       %.2f %% of one core, %d frames in %.0f s"
          % (100 * (cpu_after - cpu_before) / (wall_after - wall_before), swaps,
             wall_after - wall_before))

    status = open("/proc/%d/status" % process.pid).read()
    peak = next(line.split()[1] for line in status.splitlines() if line.startswith("VmHWM"))
    print("peak resident memory:        %.1f MiB" % (int(peak) / 1024))

    xdotool("type", "--window", window.decode(), "x")
    # The window may be gone before xdotool is done with it.
    xdotool("key", "--window", window.decode(), "Return", check=False)
    process.wait(timeout=20)
finally:
    if process.poll() is None:
        process.kill()
