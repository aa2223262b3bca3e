#!/usr/bin/env python3
"""Figures of the window program beside a minimal freeglut program (window_minimal.c),
under an X server of their own (run through window_bench.sh):

- start: from starting the process to the first picture on the screen that shows the banner
  (white on the first text row);
- echo: from a key sent to the X server to its echo in the picture on the screen;
- idle: the CPU share over some seconds at rest, the program's and the X server's (for
  zephira1 at the main menu, where the cursor blinks);
- memory: the program's peak resident memory.

Each program runs several times; each figure is printed as its median and range over the
runs (the echo also as its 99th percentile over every key). This client watches the
screen itself: the X server reports each change of the window's picture to it (the DAMAGE
extension), the keys come from XTEST, and the picture is read back with GetImage.

Usage: window_bench.py X_SERVER_PID ZEPHIRA1 MINIMAL [RUNS] [IDLE_SECONDS]
"""
import ctypes
import os
import select
import statistics
import subprocess
import sys
import time

WIDTH, HEIGHT = 640, 400
CELL_HEIGHT, CURSOR_LINES = 16, (14, 15)
KEYS_PER_RUN = 40
START_RUNS_PER_RUN = 4
DEADLINE_SECONDS = 20

# From X11/X.h and the DAMAGE protocol.
CREATE_NOTIFY = 16
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
DAMAGE_REPORT_RAW_RECTANGLES = 0


class Failure(Exception):
    pass


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XCreateWindowEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("parent", ctypes.c_ulong), ("window", ctypes.c_ulong)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class Screen:
    """The bench's own connection: it sends keys and sees the window's picture change."""

    def __init__(self):
        x = self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.damage = ctypes.cdll.LoadLibrary("libXdamage.so.1")
        self.xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
        dpy, xid = ctypes.c_void_p, ctypes.c_ulong
        for lib, name, restype, argtypes in (
                (x, "XOpenDisplay", dpy, [ctypes.c_char_p]),
                (x, "XDefaultRootWindow", xid, [dpy]),
                (x, "XConnectionNumber", ctypes.c_int, [dpy]),
                (x, "XSelectInput", ctypes.c_int, [dpy, xid, ctypes.c_long]),
                (x, "XPending", ctypes.c_int, [dpy]),
                (x, "XNextEvent", ctypes.c_int, [dpy, ctypes.POINTER(XEvent)]),
                (x, "XFlush", ctypes.c_int, [dpy]),
                (x, "XSync", ctypes.c_int, [dpy, ctypes.c_int]),
                (x, "XGetImage", ctypes.POINTER(XImage),
                 [dpy, xid, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                  ctypes.c_ulong, ctypes.c_int]),
                (x, "XDestroyImage", ctypes.c_int, [ctypes.POINTER(XImage)]),
                (x, "XStringToKeysym", ctypes.c_ulong, [ctypes.c_char_p]),
                (x, "XKeysymToKeycode", ctypes.c_ubyte, [dpy, ctypes.c_ulong]),
                (x, "XWarpPointer", ctypes.c_int,
                 [dpy, xid, xid, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                  ctypes.c_int, ctypes.c_int]),
                (x, "XSetErrorHandler", ctypes.c_void_p, [ERROR_HANDLER]),
                (self.damage, "XDamageQueryExtension", ctypes.c_int,
                 [dpy, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]),
                (self.damage, "XDamageCreate", xid, [dpy, xid, ctypes.c_int]),
                (self.xtest, "XTestFakeKeyEvent", ctypes.c_int,
                 [dpy, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong])):
            getattr(lib, name).restype = restype
            getattr(lib, name).argtypes = argtypes
        self.display = x.XOpenDisplay(None)
        if not self.display:
            raise Failure("cannot open the display")
        # Errors on this connection (a damage record for a window already gone) are
        # harmless here.
        self.error_handler = ERROR_HANDLER(lambda display, error: 0)
        x.XSetErrorHandler(self.error_handler)
        base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.display, ctypes.byref(base),
                                                 ctypes.byref(error_base)):
            raise Failure("the X server has no DAMAGE extension")
        self.damage_notify = base.value  # XDamageNotify is the extension's first event
        self.root = x.XDefaultRootWindow(self.display)
        self.fd = x.XConnectionNumber(self.display)
        x.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self.display, 0)
        self.window = None

    def next_event(self, until):
        """The next event and when it arrived, or None once `until` has passed."""
        event = XEvent()
        while True:
            if self.x.XPending(self.display) > 0:
                self.x.XNextEvent(self.display, ctypes.byref(event))
                return event, time.monotonic()
            left = until - time.monotonic()
            if left <= 0:
                return None, None
            select.select([self.fd], [], [], left)

    def drain(self):
        while self.x.XPending(self.display) > 0:
            self.x.XNextEvent(self.display, ctypes.byref(XEvent()))

    def wait_for_window(self, until):
        """The first window made on the screen; from then on its picture is watched."""
        while True:
            event, _ = self.next_event(until)
            if event is None:
                raise Failure("no window was made")
            if event.type == CREATE_NOTIFY:
                created = ctypes.cast(ctypes.byref(event),
                                      ctypes.POINTER(XCreateWindowEvent)).contents
                if created.parent == self.root:
                    self.window = created.window
                    self.damage.XDamageCreate(self.display, self.window,
                                              DAMAGE_REPORT_RAW_RECTANGLES)
                    self.x.XSync(self.display, 0)
                    return

    def picture(self):
        """The top left 640x400 of the screen, where the window stands: its bytes (32 bits
        a pixel, blue first) and the bytes of a line."""
        image = self.x.XGetImage(self.display, self.root, 0, 0, WIDTH, HEIGHT, ALL_PLANES,
                                 Z_PIXMAP)
        if not image:
            raise Failure("cannot read the screen")
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * HEIGHT)
        stride = image.contents.bytes_per_line
        self.x.XDestroyImage(image)
        return data, stride

    def wait_for_picture(self, until, accept):
        """When the window's picture first changed to one that `accept` takes."""
        while True:
            event, arrived = self.next_event(until)
            if event is None:
                raise Failure("the picture did not change as expected")
            if event.type != self.damage_notify:
                continue
            if accept(self.picture()):
                return arrived

    def warp_pointer_to_window(self):
        # With no window manager, keys go to the window under the pointer.
        self.x.XWarpPointer(self.display, 0, self.root, 0, 0, 0, 0, WIDTH // 2, HEIGHT // 2)
        self.x.XSync(self.display, 0)

    def keycode(self, name):
        return self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(name.encode()))

    def press(self, name):
        """Sends a key press and release; returns when the press went to the server."""
        code = self.keycode(name)
        self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.x.XFlush(self.display)
        sent = time.monotonic()
        self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x.XFlush(self.display)
        return sent


def shows_banner(shot):
    """White somewhere on the middle scan line of the first text row."""
    data, stride = shot
    line = data[8 * stride:8 * stride + WIDTH * 4]
    return any(line[i:i + 3] == b"\xff\xff\xff" for i in range(0, len(line), 4))


def without_cursor(shot):
    """The picture without the two scan lines of each text row that a cursor takes."""
    data, stride = shot
    return b"".join(data[y * stride:y * stride + WIDTH * 4] for y in range(HEIGHT)
                    if y % CELL_HEIGHT not in CURSOR_LINES)


def cpu_seconds(pid):
    """CPU time of every thread of a process so far, in seconds."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that has just ended
    return total / 1e9


def peak_memory_mib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM"):
                return int(line.split()[1]) / 1024
    raise Failure("no VmHWM")


class Program:
    def __init__(self, name, command, to_rest, keys_to_end, env=None):
        self.name, self.command, self.to_rest, self.keys_to_end = \
            name, command, to_rest, keys_to_end
        self.env = dict(os.environ, **(env or {}))


def start(screen, program):
    """Starts the program; returns the process and the time to its first banner picture."""
    screen.drain()
    started = time.monotonic()
    process = subprocess.Popen(program.command, env=program.env)
    try:
        until = started + DEADLINE_SECONDS
        screen.wait_for_window(until)
        banner = screen.wait_for_picture(until, shows_banner)
    except BaseException:
        process.kill()
        process.wait()
        raise
    return process, (banner - started) * 1000


def start_only(screen, program):
    """One start of a program, ended at once."""
    process, start_ms = start(screen, program)
    process.kill()
    process.wait()
    return start_ms


def one_run(screen, program, server_pid, idle_seconds):
    """One run of a program: its start, echo latencies, idle shares and peak memory."""
    process, start_ms = start(screen, program)
    try:
        screen.warp_pointer_to_window()
        for key in program.to_rest:
            time.sleep(0.3)
            screen.press(key)
        time.sleep(0.5)

        # Key to echo: a digit typed and taken back, in turn.
        echoes = []
        for i in range(KEYS_PER_RUN):
            time.sleep(0.1)
            screen.drain()
            before = without_cursor(screen.picture())
            sent = screen.press("1" if i % 2 == 0 else "BackSpace")
            shown = screen.wait_for_picture(sent + DEADLINE_SECONDS,
                                            lambda shot: without_cursor(shot) != before)
            echoes.append((shown - sent) * 1000)

        # At rest: the program waits for a key (zephira1's cursor blinks meanwhile).
        time.sleep(1.0)
        program_before, server_before = cpu_seconds(process.pid), cpu_seconds(server_pid)
        rest_began = time.monotonic()
        time.sleep(idle_seconds)
        wall = time.monotonic() - rest_began
        program_idle = 100 * (cpu_seconds(process.pid) - program_before) / wall
        server_idle = 100 * (cpu_seconds(server_pid) - server_before) / wall

        memory = peak_memory_mib(process.pid)

        for key in program.keys_to_end:
            screen.press(key)
            time.sleep(0.05)
        code = process.wait(timeout=DEADLINE_SECONDS)
        if code != 0:
            raise Failure("%s ended with exit code %d" % (program.name, code))
        return {"start": start_ms, "echo": echoes, "idle": program_idle,
                "server": server_idle, "memory": memory}
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def summary(values, digits):
    return "%.*f (%.*f-%.*f)" % (digits, statistics.median(values), digits, min(values),
                                 digits, max(values))


def main():
    server_pid, zephira1, minimal = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    idle_seconds = float(sys.argv[5]) if len(sys.argv) > 5 else 6.0
    programs = [
        # To the main menu: Enter at the banner and at the introduction. X ends it there.
        Program("zephira1", [zephira1], ["Return", "Return"], ["x", "Return"],
                env={"ALSOFT_DRIVERS": "null"}),
        Program("minimal", [minimal], [], ["Escape"]),
    ]
    screen = Screen()
    results = {p.name: [] for p in programs}
    starts = {p.name: [] for p in programs}
    # The two programs take turns, so that a busy spell on the machine falls on both. The
    # start, which costs little to measure and varies most, is measured four times a run.
    for run in range(runs):
        for program in programs:
            result = one_run(screen, program, server_pid, idle_seconds)
            results[program.name].append(result)
            starts[program.name].append(result["start"])
            time.sleep(0.5)
            for _ in range(START_RUNS_PER_RUN - 1):
                starts[program.name].append(start_only(screen, program))
                time.sleep(0.3)

    def each_run(figure):
        return lambda name: [figure(x) for x in results[name]]

    rows = [
        ("start to first banner frame, ms", lambda name: starts[name], 1),
        ("key to echo on screen, ms (median of run)",
         each_run(lambda x: statistics.median(x["echo"])), 2),
        ("key to echo on screen, ms (p99 of run)",
         each_run(lambda x: percentile(x["echo"], 0.99)), 2),
        ("idle CPU, program, % of a core", each_run(lambda x: x["idle"]), 3),
        ("idle CPU, X server, % of a core", each_run(lambda x: x["server"]), 3),
        ("idle CPU, both, % of a core", each_run(lambda x: x["idle"] + x["server"]), 3),
        ("peak resident memory, MiB", each_run(lambda x: x["memory"]), 1),
    ]
    print("%d runs of each program (%d starts), %d keys a run, %.0f s at rest a run; "
          "median (range) over the runs" % (runs, runs * START_RUNS_PER_RUN, KEYS_PER_RUN,
                                            idle_seconds))
    print("%-44s %-24s %-24s %s" % ("figure", "zephira1", "minimal", "ratio"))
    for title, pick, digits in rows:
        ours, theirs = pick("zephira1"), pick("minimal")
        ratio = "%.2f" % (statistics.median(ours) / statistics.median(theirs)) \
            if statistics.median(theirs) > 0 else "-"
        print("%-44s %-24s %-24s %s" % (title, summary(ours, digits), summary(theirs, digits),
                                        ratio))
    every = {name: [e for x in r for e in x["echo"]] for name, r in results.items()}
    print("key to echo over all %d keys: zephira1 p99 %.2f ms, max %.2f ms; minimal p99 %.2f "
          "ms, max %.2f ms"
          % (len(every["zephira1"]), percentile(every["zephira1"], 0.99),
             max(every["zephira1"]), percentile(every["minimal"], 0.99), max(every["minimal"])))
    print("peak memory difference: %.1f MiB"
          % (statistics.median([x["memory"] for x in results["zephira1"]]) -
             statistics.median([x["memory"] for x in results["minimal"]])))


if __name__ == "__main__":
    try:
        main()
    except Failure as e:
        sys.exit("window_bench: %s" % e)
