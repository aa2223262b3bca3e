#!/usr/bin/env python3
"""End-to-end test of the window program when its X display goes away: the program runs
under an X server of this test's own, which is killed (SIGKILL, as when an X session or a
forwarded connection ends) at one moment of the dialogue: the banner, an answer being typed,
a beep, the slowest resonance search, the error trap's report. Every try must end the
program within 2 s with exit code 1 and one line on stderr, with the sound device closed
(the wave writer's file is complete) and no process of the program's left behind.

Before the kill, each try sees the program at its moment: the page shown, the beep's tone
reaching the sound output's file, or a thread of the program computing.

Usage: display_loss.py --program zephira1 --replay zephira1-replay --font cp437_font.h
                       --picture picture.h [--tries N] [--parallel N]
"""
import concurrent.futures
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import end_to_end as e2e  # noqa: E402
from end_to_end import Failure, check  # noqa: E402

LOST_LINE = "zephira1: the connection to the X display was lost"
END_SECONDS = 2.0

# The slowest resonance search (menu item 16, frequency from length): about 9 million
# trials, a fraction of a second in a release build and several seconds under the
# sanitizers.
SLOWEST_SEARCH = "16\r1\rF\r325874717E-12\r170206952" + "0" * 29 + "\r"


class XServer:
    """An Xvfb of the test's own on a display number it picks itself."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + e2e.DEADLINE_SECONDS
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip().isdigit():
            self.kill()
            raise Failure("Xvfb did not say its display number")
        self.display = ":" + number.decode().strip()

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def no_process_left(pgid):
    try:
        os.killpg(pgid, 0)
    except ProcessLookupError:
        return True
    return False


# Each types the keys that lead to a moment and sees the program there.
def page_shown(ctx, run, keys, what):
    """The window shows the replay's page after the keys."""
    if keys:
        e2e.type_keys(run.window, keys)
    e2e.wait_for_page(ctx, run, ctx.page_after(keys), what)


def tone_sounding(ctx, run, keys, what):
    """The beep's tone has reached the wave writer's file: the program is in the beep's
    pause (a 0.2 s tone, and 0.25 s from its start to the next statement). The keys before
    the last Enter are typed and shown first."""
    page_shown(ctx, run, keys[:-1], what)
    e2e.type_keys(run.window, keys[-1])
    deadline = time.monotonic() + e2e.DEADLINE_SECONDS
    while time.monotonic() < deadline:
        data = open(run.wave, "rb").read()
        start = data.find(b"data")
        if start >= 0 and any(data[start + 8:]):
            return
        time.sleep(0.002)
    raise Failure("%s: no tone reached the wave file" % what)


def cpu_ticks(pid):
    """Each thread of the process: its state and the processor time it has taken, in
    clock ticks."""
    threads = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            fields = open("/proc/%d/task/%s/stat" % (pid, tid)).read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        threads[tid] = (fields[0], int(fields[11]) + int(fields[12]))
    return threads


def computing(ctx, run, keys, what):
    """A thread of the program is running and has taken 30 ms of processor time or more
    since the last Enter: the search is under way. The keys before the last Enter are typed
    and shown first."""
    page_shown(ctx, run, keys[:-1], what)
    before = cpu_ticks(run.process.pid)
    e2e.type_keys(run.window, keys[-1])
    enough = max(1, round(0.03 * os.sysconf("SC_CLK_TCK")))
    deadline = time.monotonic() + e2e.DEADLINE_SECONDS
    while time.monotonic() < deadline:
        for tid, (state, ticks) in cpu_ticks(run.process.pid).items():
            if state == "R" and ticks - before.get(tid, ("", 0))[1] >= enough:
                return
        time.sleep(0.002)
    raise Failure("%s: no thread of the program was seen computing" % what)


# Each moment: the keys that lead to it, and what shows that the program is there before
# the X server is killed.
MOMENTS = [
    ("the banner", "", page_shown),
    ("an answer being typed", "\r\r1\rM\r12", page_shown),
    ("a beep", "\r\r99\r", tone_sounding),
    ("the slowest resonance search", "\r\r" + SLOWEST_SEARCH, computing),
    ("the error trap's report", "\r\r1\rD\r1E-20\r50\r", page_shown),
]


def lose_display(ctx, name, keys, reached):
    server = XServer()
    os.environ["DISPLAY"] = server.display
    run = None
    try:
        run = e2e.Run(ctx, "".join(c if c.isalnum() else "-" for c in name))
        run.find_window()
        reached(ctx, run, keys, name)
        server.kill()
        lost_at = time.monotonic()
        try:
            _, err = run.process.communicate(timeout=END_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("%s: the program did not end within %.0f s of losing the display"
                          % (name, END_SECONDS))
        took = time.monotonic() - lost_at
        code = run.process.returncode
        err = err.decode(errors="replace")
        check(code == 1, "%s: exit code %d after losing the display (stderr %r)"
              % (name, code, err))
        check(err.splitlines() == [LOST_LINE], "%s: stderr is %r" % (name, err))
        check(no_process_left(run.process.pid),
              "%s: a process of the program's is left behind" % name)
        # The wave writer completes its file only when the device is closed.
        try:
            e2e.read_wave(run.wave)
        except Failure as e:
            raise Failure("%s: %s" % (name, e))
        return took
    finally:
        if run is not None and run.process.poll() is None:
            os.killpg(run.process.pid, signal.SIGKILL)
            run.process.communicate()
        server.kill()


def run_one(args, moment, attempt):
    what, keys, reached = MOMENTS[moment]
    name = "%s, try %d" % (what, attempt)
    with tempfile.TemporaryDirectory(prefix="zephira1-display-loss-") as tmp:
        ctx = e2e.Context(args, tmp)
        try:
            took = lose_display(ctx, name, keys, reached)
            print("ok   %s (ended %.2f s after the display)" % (name, took))
            return True
        except (Failure, subprocess.TimeoutExpired) as e:
            print("FAIL %s" % e)
            return False


def main():
    parser = e2e.program_arguments()
    parser.add_argument("--tries", type=int, default=4, help="tries of each moment")
    parser.add_argument("--parallel", type=int, default=5, help="tries at a time")
    parser.add_argument("--one", nargs=2, type=int, metavar=("MOMENT", "TRY"),
                        help="run one try alone (each try runs in a process of its own)")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xwd"):
        if e2e.shutil.which(tool) is None:
            sys.exit("missing %s (scripts/setup.sh installs it)" % tool)

    if args.one:
        # Stopped from outside, a try still kills its X server and its program.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        sys.exit(0 if run_one(args, *args.one) else 1)

    # Each try has an X server of its own, so several run at once, each in a process of
    # its own (the X display is a process's setting).
    common = [sys.executable, os.path.abspath(__file__), "--program", args.program,
              "--replay", args.replay, "--font", args.font, "--picture", args.picture]

    def one(moment_and_try):
        child = subprocess.Popen(common + ["--one"] + [str(v) for v in moment_and_try],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        try:
            out, _ = child.communicate(timeout=120)
        except subprocess.TimeoutExpired:
            child.terminate()
            out, _ = child.communicate()
            out += b"FAIL a try did not end within 120 s\n"
        return child.returncode == 0, out.decode(errors="replace")

    tries = [(m, t) for t in range(1, args.tries + 1) for m in range(len(MOMENTS))]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.parallel) as pool:
        results = list(pool.map(one, tries))
    for _, output in results:
        sys.stdout.write(output)
    failures = sum(1 for passed, _ in results if not passed)
    print("%d of %d tries ended as they should" % (len(results) - failures, len(results)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
