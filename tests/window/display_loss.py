#!/usr/bin/env python3
"""End-to-end test of the window program when its X display goes away: the program runs
under an X server of this test's own, which is killed (SIGKILL, as when an X session or a
forwarded connection ends) at one moment of the dialogue: the banner, an answer being typed,
a beep, the slowest resonance search, the error trap's report. Every try must end the
program within 2 s with exit code 1 and one line on stderr, with the sound device closed
(the wave writer's file is complete) and no process of the program's left behind.

Usage: display_loss.py --program zephira1 --replay zephira1-replay --font cp437_font.h
                       --picture picture.h [--tries N]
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
        check(number.strip().isdigit(), "Xvfb did not say its display number")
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


# Each moment: the keys that lead to it, and whether to wait for the window to show the
# replay's page after them before the X server is killed (a beep and the search are
# caught while they run, right after their Enter).
MOMENTS = [
    ("the banner", "", True),
    ("an answer being typed", "\r\r1\rM\r12", True),
    ("a beep", "\r\r99\r", False),
    ("the slowest resonance search", "\r\r" + SLOWEST_SEARCH, False),
    ("the error trap's report", "\r\r1\rD\r1E-20\r50\r", True),
]


def lose_display(ctx, name, keys, wait_for_page):
    server = XServer()
    os.environ["DISPLAY"] = server.display
    run = None
    try:
        run = e2e.Run(ctx, "".join(c if c.isalnum() else "-" for c in name))
        run.find_window()
        if keys:
            e2e.type_keys(run.window, keys)
        if wait_for_page:
            e2e.wait_for_page(ctx, run, ctx.page_after(keys), name)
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
    what, keys, wait_for_page = MOMENTS[moment]
    name = "%s, try %d" % (what, attempt)
    with tempfile.TemporaryDirectory(prefix="zephira1-display-loss-") as tmp:
        ctx = e2e.Context(args, tmp)
        try:
            took = lose_display(ctx, name, keys, wait_for_page)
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
        sys.exit(0 if run_one(args, *args.one) else 1)

    # Each try has an X server of its own, so several run at once, each in a process of
    # its own (the X display is a process's setting).
    common = [sys.executable, os.path.abspath(__file__), "--program", args.program,
              "--replay", args.replay, "--font", args.font, "--picture", args.picture]

    def one(moment_and_try):
        out = subprocess.run(common + ["--one"] + [str(v) for v in moment_and_try],
                             capture_output=True, timeout=120)
        return out.returncode == 0, out.stdout.decode(errors="replace") + \
            out.stderr.decode(errors="replace")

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
