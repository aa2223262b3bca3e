#!/usr/bin/env python3
"""End-to-end test of the window program: run it under an X server (xvfb-run), type keys
with xdotool, read the window back with xwd and decode its 80x25 cells by matching them
against the font's glyphs, and compare them with the page that the replay tool shows after
the same keys. Also checks the beep in OpenAL Soft's wave writer output, the exit codes and
the way the window ends, the cursor's blink, and what the window tells a window manager
(its smallest size, its class, its process, no position of its own).

Usage: end_to_end.py --program zephira1 --replay zephira1-replay --font cp437_font.h
                     --picture picture.h
"""
import argparse
import ctypes
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

COLUMNS, ROWS = 80, 25
CELL_W, CELL_H = 8, 16
PICTURE_W, PICTURE_H = COLUMNS * CELL_W, ROWS * CELL_H
CURSOR_LINES = (14, 15)  # the cursor bar: the cell's two lowest scan lines

BEEP_HZ, BEEP_SECONDS = 783.99, 0.2

# How long to wait for the program to reach a state (it is asynchronous); not a speed limit.
DEADLINE_SECONDS = 20


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# ---------------------------------------------------------------------------------------
# The font, as the program draws it.

class Font:
    def __init__(self, header_path):
        text = open(header_path).read()
        block = re.search(r"kCp437Glyphs = \{\{(.*?)\}\};", text, re.S).group(1)
        values = [int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]{2}),", block)]
        check(len(values) == 256 * CELL_H, "the font table has %d bytes" % len(values))
        self.glyphs = [tuple(values[c * CELL_H:(c + 1) * CELL_H]) for c in range(256)]
        # Several codes can share a glyph (blanks, for one): each bitmap decodes to one
        # canonical code, printable ASCII first.
        order = list(range(0x20, 0x7F)) + [c for c in range(256) if not 0x20 <= c < 0x7F]
        self.by_glyph = {}
        self.by_top = {}  # the glyph without the cursor lines, for the cell under the cursor
        for code in order:
            self.by_glyph.setdefault(self.glyphs[code], code)
            self.by_top.setdefault(self.glyphs[code][:CURSOR_LINES[0]], code)

    def canonical(self, code):
        return self.by_glyph[self.glyphs[code]]


def read_palette(header_path):
    """The 16 colours as the program draws them, in palette order."""
    text = open(header_path).read()
    block = re.search(r"kPalette = \{\{(.*?)\}\};", text, re.S).group(1)
    colours = [tuple(int(v, 16) for v in rgb) for rgb in
               re.findall(r"\{0x([0-9A-Fa-f]{2}), 0x([0-9A-Fa-f]{2}), 0x([0-9A-Fa-f]{2})\}",
                          block)]
    check(len(colours) == 16, "the palette has %d colours" % len(colours))
    check(len(set(colours)) == 16, "the palette repeats a colour")
    return colours


# ---------------------------------------------------------------------------------------
# Screenshots.

class Image:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def rgb(self, x, y):
        p = self.pixels[y * self.width + x]
        return ((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF)


def read_xwd(data):
    """Decodes an xwd dump of a 24- or 32-bit TrueColor window."""
    for endian in (">", "<"):
        fields = struct.unpack(endian + "25I", data[:100])
        if fields[1] == 7:
            break
    else:
        raise Failure("not an xwd file")
    header_size, _, fmt, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask, ncolors = fields[14], fields[15], fields[16], fields[19]
    check(fmt == 2 and bits_per_pixel == 32, "expected a 32-bit ZPixmap dump")
    check((red_mask, green_mask, blue_mask) == (0xFF0000, 0xFF00, 0xFF), "unexpected masks")
    start = header_size + ncolors * 12
    order = "little" if byte_order == 0 else "big"
    pixels = []
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
        pixels.extend(struct.unpack(("<" if order == "little" else ">") + "%dI" % width, row))
    return Image(width, height, pixels)


def screenshot(window):
    out = subprocess.run(["xwd", "-id", str(window), "-silent"], capture_output=True,
                         timeout=20)
    check(out.returncode == 0, "xwd failed: " + out.stderr.decode(errors="replace"))
    return read_xwd(out.stdout)


class Screen:
    """The cells decoded from a screenshot: rows of codes, colours, and the cursor."""

    def __init__(self, codes, fgs, bgs, cursor):
        self.codes, self.fgs, self.bgs, self.cursor = codes, fgs, bgs, cursor

    def text_rows(self):
        return ["".join(chr(c) if 0x20 <= c < 0x7F else "?" for c in row) for row in self.codes]


def decode(image, font, palette, scale=1, left=0, top=0):
    colour_index = {rgb: i for i, rgb in enumerate(palette)}
    codes, fgs, bgs = [], [], []
    cursor = None
    for r in range(ROWS):
        code_row, fg_row, bg_row = [], [], []
        for c in range(COLUMNS):
            cell = []
            for line in range(CELL_H):
                y = top + (r * CELL_H + line) * scale + scale // 2
                row = []
                for x in range(CELL_W):
                    px = left + (c * CELL_W + x) * scale + scale // 2
                    rgb = image.rgb(px, y)
                    check(rgb in colour_index,
                          "row %d col %d: colour %s is not in the palette (blurred or shifted?)"
                          % (r + 1, c + 1, rgb))
                    row.append(colour_index[rgb])
                cell.append(row)
            code, fg, bg, has_cursor = decode_cell(cell, font, r, c)
            if has_cursor:
                check(cursor is None, "two cursors")
                cursor = (r + 1, c + 1)
            code_row.append(code)
            fg_row.append(fg)
            bg_row.append(bg)
        codes.append(code_row)
        fgs.append(fg_row)
        bgs.append(bg_row)
    return Screen(codes, fgs, bgs, cursor)


def decode_cell(cell, font, r, c):
    colours = {i for row in cell for i in row}
    check(len(colours) <= 2, "row %d col %d: %d colours in one cell" % (r + 1, c + 1, len(colours)))
    if len(colours) == 1:
        bg = colours.pop()
        return font.by_glyph[(0,) * CELL_H], None, bg, False
    a, b = sorted(colours, key=lambda i: -sum(row.count(i) for row in cell))
    # The more frequent colour is tried as the background first.
    for bg, fg in ((a, b), (b, a)):
        bitmap = tuple(sum(0x80 >> x for x in range(CELL_W) if row[x] == fg) for row in cell)
        if bitmap in font.by_glyph:
            return font.by_glyph[bitmap], fg, bg, False
        if all(bitmap[line] == 0xFF for line in CURSOR_LINES) and \
                bitmap[:CURSOR_LINES[0]] in font.by_top:
            return font.by_top[bitmap[:CURSOR_LINES[0]]], fg, bg, True
    raise Failure("row %d col %d: no glyph of the font matches" % (r + 1, c + 1))


# ---------------------------------------------------------------------------------------
# The replay tool: the page the program shows after a run of keys.

class Page:
    def __init__(self, rows, cursor, fg, bg, beeps, end):
        self.rows, self.cursor, self.fg, self.bg, self.beeps, self.end = \
            rows, cursor, fg, bg, beeps, end


def replay(tool, keys):
    out = subprocess.run([tool], input=keys.encode("latin-1"), capture_output=True, timeout=60)
    check(out.returncode == 0, "the replay tool failed")
    lines = out.stdout.decode("latin-1").split("\n")
    rows = [line.ljust(COLUMNS) for line in lines[:ROWS]]
    cursor = tuple(int(v) for v in lines[ROWS].split()[1:3])
    fg, bg = (int(v) for v in lines[ROWS + 1].split()[1:3])
    beeps = int(lines[ROWS + 2].split()[1])
    end = lines[ROWS + 3].split()[1]
    return Page(rows, cursor, fg, bg, beeps, end)


def differences(screen, page, font):
    """What differs between a decoded screen and the replay's page (empty when equal)."""
    found = []
    for r in range(ROWS):
        want = [font.canonical(ord(ch)) for ch in page.rows[r]]
        if screen.codes[r] != want:
            found.append("row %2d shows |%s|\n       wants |%s|"
                         % (r + 1, screen.text_rows()[r], page.rows[r]))
        for c in range(COLUMNS):
            if screen.bgs[r][c] != page.bg or screen.fgs[r][c] not in (None, page.fg):
                found.append("row %d col %d: colours %s on %s, wanted %d on %d"
                             % (r + 1, c + 1, screen.fgs[r][c], screen.bgs[r][c], page.fg,
                                page.bg))
                break
    return found


# ---------------------------------------------------------------------------------------
# X: keys, the window, the close request.

def xdotool(*args, timeout=20):
    out = subprocess.run(["xdotool"] + [str(a) for a in args], capture_output=True,
                         timeout=timeout)
    return out.stdout.decode().strip()


# Keys as the replay tool reads them, and the keys typed for them: a line feed is Enter too
# (typed on the keypad here), and 0x1B an extended key (typed as an arrow).
KEY_NAMES = {"\r": "Return", "\n": "KP_Enter", "\b": "BackSpace", "\t": "Tab",
             "\x1b": "Left"}


def type_keys(window, keys):
    run = ""
    for ch in keys + "\0":
        if ch in KEY_NAMES or ch == "\0":
            if run:
                xdotool("type", "--window", window, "--delay", 20, run)
                run = ""
            if ch != "\0":
                xdotool("key", "--window", window, KEY_NAMES[ch])
        else:
            run += ch


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class XSizeHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long)] + \
        [(name, ctypes.c_int) for name in
         ("x", "y", "width", "height", "min_width", "min_height", "max_width", "max_height",
          "width_inc", "height_inc", "min_aspect_x", "min_aspect_y", "max_aspect_x",
          "max_aspect_y", "base_width", "base_height", "win_gravity")]


class XClassHint(ctypes.Structure):
    _fields_ = [("res_name", ctypes.c_void_p), ("res_class", ctypes.c_void_p)]


# Size hint flags, from X11/Xutil.h.
US_POSITION, P_POSITION, P_MIN_SIZE = 1 << 0, 1 << 2, 1 << 4
XA_CARDINAL = 6
CLIENT_MESSAGE = 33


class X:
    """A connection to the X server of its own, through libX11."""

    def __init__(self):
        lib = self.lib = ctypes.cdll.LoadLibrary("libX11.so.6")
        display, window, atom = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong
        for name, restype, argtypes in (
                ("XOpenDisplay", display, [ctypes.c_char_p]),
                ("XCloseDisplay", ctypes.c_int, [display]),
                ("XFlush", ctypes.c_int, [display]),
                ("XFree", ctypes.c_int, [ctypes.c_void_p]),
                ("XDefaultRootWindow", window, [display]),
                ("XInternAtom", atom, [display, ctypes.c_char_p, ctypes.c_int]),
                ("XSendEvent", ctypes.c_int,
                 [display, window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]),
                ("XGetWMNormalHints", ctypes.c_int,
                 [display, window, ctypes.POINTER(XSizeHints), ctypes.POINTER(ctypes.c_long)]),
                ("XGetClassHint", ctypes.c_int, [display, window, ctypes.POINTER(XClassHint)]),
                ("XGetWindowProperty", ctypes.c_int,
                 [display, window, atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, atom,
                  ctypes.POINTER(atom), ctypes.POINTER(ctypes.c_int),
                  ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                  ctypes.POINTER(ctypes.c_void_p)]),
                ("XTranslateCoordinates", ctypes.c_int,
                 [display, window, window, ctypes.c_int, ctypes.c_int,
                  ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                  ctypes.POINTER(window)])):
            getattr(lib, name).restype = restype
            getattr(lib, name).argtypes = argtypes
        self.display = lib.XOpenDisplay(None)
        check(self.display, "cannot open the display")

    def close(self):
        self.lib.XCloseDisplay(self.display)

    def atom(self, name):
        return self.lib.XInternAtom(self.display, name.encode(), 0)

    def send_close_request(self, window):
        """Sends the window the WM_DELETE_WINDOW request a window manager sends on close."""
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = int(window)
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.data[0] = self.atom("WM_DELETE_WINDOW")
        event.xclient.data[1] = 0  # CurrentTime
        self.lib.XSendEvent(self.display, int(window), 0, 0, ctypes.byref(event))
        self.lib.XFlush(self.display)

    def origin(self, window):
        """Where the window's top left stands on the screen."""
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.lib.XTranslateCoordinates(self.display, int(window),
                                       self.lib.XDefaultRootWindow(self.display), 0, 0,
                                       ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value

    def normal_hints(self, window):
        hints, supplied = XSizeHints(), ctypes.c_long()
        check(self.lib.XGetWMNormalHints(self.display, int(window), ctypes.byref(hints),
                                         ctypes.byref(supplied)),
              "the window has no WM_NORMAL_HINTS")
        return hints

    def class_hint(self, window):
        hint = XClassHint()
        check(self.lib.XGetClassHint(self.display, int(window), ctypes.byref(hint)),
              "the window has no WM_CLASS")
        names = tuple(ctypes.string_at(p).decode() for p in (hint.res_name, hint.res_class))
        for p in (hint.res_name, hint.res_class):
            self.lib.XFree(p)
        return names

    def cardinals(self, window, name):
        """The 32-bit items of a CARDINAL property; None when the window has none."""
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.lib.XGetWindowProperty(
            self.display, int(window), self.atom(name), 0, 16, 0, XA_CARDINAL,
            ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(count),
            ctypes.byref(after), ctypes.byref(data))
        if status != 0 or actual_type.value != XA_CARDINAL or actual_format.value != 32:
            return None
        # Xlib hands 32-bit items over as longs.
        values = list(ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[:count.value])
        self.lib.XFree(data)
        return values


def send_close_request(window):
    x = X()
    try:
        x.send_close_request(window)
    finally:
        x.close()


# ---------------------------------------------------------------------------------------
# The program under test.

class Run:
    """One run of the program with OpenAL Soft writing its output to a wave file."""

    def __init__(self, ctx, name, extra_env=None, sound="wave"):
        self.ctx = ctx
        self.wave = os.path.join(ctx.tmp, name + ".wav")
        conf = os.path.join(ctx.tmp, name + ".conf")
        with open(conf, "w") as f:
            f.write("[general]\ndrivers = %s\nchannels = mono\nsample-type = int16\n"
                    "frequency = 44100\ndither = false\n" % ("wave" if sound else "null"))
            if sound == "wave":
                f.write("[wave]\nfile = %s\n" % self.wave)
        env = dict(os.environ)
        env.pop("ALSOFT_DRIVERS", None)
        env["ALSOFT_CONF"] = conf
        env.update(extra_env or {})
        # In a session of its own: every process it leaves can be found by its group.
        self.process = subprocess.Popen([ctx.program], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, start_new_session=True)
        self.window = None

    def find_window(self):
        out = subprocess.run(["timeout", str(DEADLINE_SECONDS), "xdotool", "search", "--sync",
                              "--onlyvisible", "--name", "^Untitled$"], capture_output=True)
        ids = out.stdout.decode().split()
        check(len(ids) == 1, "expected one window named Untitled, found %r" % ids)
        self.window = ids[0]
        # With no window manager, keys go to the window under the pointer.
        xdotool("mousemove", "--window", self.window, 320, 200)
        xdotool("windowfocus", self.window)
        return self.window

    def wait_exit(self, what):
        try:
            _, err = self.process.communicate(timeout=DEADLINE_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.communicate()
            raise Failure("the program did not end after " + what)
        self.stderr = err.decode(errors="replace")
        return self.process.returncode

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.communicate()


def wait_for_page(ctx, run, page, what, placement=(1, 0, 0), want_cursor=True):
    """Polls the window until it shows the page; then, if the program is reading an answer,
    until the blinking cursor is seen, and checks where it stands."""
    deadline = time.monotonic() + DEADLINE_SECONDS
    found = ["no screenshot"]
    matched = False
    while time.monotonic() < deadline:
        image = screenshot(run.window)
        scale, left, top = placement
        if image.width < left + PICTURE_W * scale or image.height < top + PICTURE_H * scale:
            time.sleep(0.05)
            continue
        try:
            screen = decode(image, ctx.font, ctx.palette, scale, left, top)
        except Failure as e:  # a frame still being drawn, or a picture gone wrong
            found = [str(e)]
            time.sleep(0.05)
            continue
        found = differences(screen, page, ctx.font)
        if not found:
            matched = True
            if not want_cursor or screen.cursor is not None:
                break
        time.sleep(0.05)
    check(matched, "%s: the window does not show the replay's page:\n  %s"
          % (what, "\n  ".join(found[:6])))
    if want_cursor:
        check(screen.cursor == page.cursor,
              "%s: cursor at %s, the replay's at %s" % (what, screen.cursor, page.cursor))
    return image


def watch_blink(ctx, run, page, what, placement=(1, 0, 0)):
    """Polls the window, which shows the page with its cursor, until the cursor has gone off
    and come on again: the cursor alone blinks, in its own cell, and every frame on the
    way shows the page exactly."""
    deadline = time.monotonic() + DEADLINE_SECONDS
    scale, left, top = placement
    states = []  # the cursor's states seen, one entry for each change
    while time.monotonic() < deadline and states[-2:] != [False, True]:
        screen = decode(screenshot(run.window), ctx.font, ctx.palette, scale, left, top)
        found = differences(screen, page, ctx.font)
        check(not found, "%s: a frame of the blink does not show the replay's page:\n  %s"
              % (what, "\n  ".join(found[:6])))
        shown = screen.cursor is not None
        if shown:
            check(screen.cursor == page.cursor, "%s: cursor at %s, the replay's at %s"
                  % (what, screen.cursor, page.cursor))
        if not states or states[-1] != shown:
            states.append(shown)
        time.sleep(0.05)
    check(states[-2:] == [False, True], "%s: the cursor does not blink (seen %s)" % (what, states))


# ---------------------------------------------------------------------------------------
# The wave file.

def read_wave(path):
    """Mono 16-bit samples and the rate of a wave file (also with an extensible header,
    which Python's wave module refuses)."""
    data = open(path, "rb").read()
    check(data[:4] == b"RIFF" and data[8:12] == b"WAVE", "not a wave file")
    pos, fmt, samples = 12, None, None
    while pos + 8 <= len(data):
        tag, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if tag == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
        elif tag == b"data":
            check(0 < size <= len(data) - pos - 8,
                  "the data chunk's size is unfinished: the sound device was not closed")
            samples = body
        pos += 8 + size + (size & 1)
    check(fmt is not None and samples is not None, "no fmt or data chunk")
    _, channels, rate, _, _, bits = fmt
    check(bits == 16, "expected 16-bit samples")
    values = struct.unpack("<%dh" % (len(samples) // 2), samples[:len(samples) // 2 * 2])
    return list(values[::channels]), rate


def find_tones(samples, rate, gap_seconds=0.01):
    """(first, last) sample of each run of sound, runs closer than the gap taken as one.
    Two beeps stand about 50 ms apart (a 0.2 s tone every 0.25 s), less the writer's own
    timing; within a tone, silent samples come one at a time."""
    tones, start, last = [], None, None
    gap = int(gap_seconds * rate)
    for i, v in enumerate(samples):
        if v != 0:
            if start is None:
                start = i
            elif i - last > gap:
                tones.append((start, last))
                start = i
            last = i
    if start is not None:
        tones.append((start, last))
    return tones


def tone_frequency(samples, rate):
    crossings = []
    for i in range(1, len(samples)):
        a, b = samples[i - 1], samples[i]
        if a < 0 <= b:
            crossings.append(i - 1 + (-a) / (b - a))
    check(len(crossings) > 10, "no tone")
    return (len(crossings) - 1) * rate / (crossings[-1] - crossings[0])


def check_beeps(path, count):
    samples, rate = read_wave(path)
    tones = find_tones(samples, rate)
    check(len(tones) == count, "%d tones in the wave file, expected %d" % (len(tones), count))
    for first, last in tones:
        tone = samples[first:last + 1]
        seconds = len(tone) / rate
        check(abs(seconds - BEEP_SECONDS) < 0.005, "a tone of %.4f s" % seconds)
        freq = tone_frequency(tone, rate)
        check(abs(freq - BEEP_HZ) < 0.5, "a tone of %.2f Hz" % freq)
        # No click: the tone rises from and falls to silence over its first and last
        # milliseconds.
        peak = max(abs(v) for v in tone)
        edge = int(0.001 * rate)
        check(max(abs(v) for v in tone[:edge]) < 0.2 * peak, "the tone starts with a click")
        check(max(abs(v) for v in tone[-edge:]) < 0.2 * peak, "the tone ends with a click")


# ---------------------------------------------------------------------------------------
# The scenarios.

class Context:
    def __init__(self, args, tmp):
        self.program, self.replay_tool, self.tmp = args.program, args.replay, tmp
        self.font = Font(args.font)
        self.palette = read_palette(args.picture)

    def page_after(self, keys):
        return replay(self.replay_tool, keys)


# Roads through the program: each step's keys, then the page the replay tool shows after
# all the keys so far; then the keys that end the program by itself.
SHELL_ROAD = [
    ("", "the banner"),
    ("\n", "the introduction"),
    ("\r", "the main menu"),
    ("1\x1b2\t", "a menu answer typed with an arrow key and a Tab"),
    ("\b" * 8 + "99\r98\r", "the main menu after two refused answers"),
    # Menu item 1, dBm to microvolts: 0 dBm into 50 ohms, then the repeat question.
    ("1\rM\r0\r50\r", "a result"),
    ("N\r", "the main menu after a computation"),
]
SHELL_END = "x\r"

# Menu item 1, microvolts to dBm: 1E-20 microvolts make the power round to zero, whose
# logarithm raises error 5; Enter after the report ends the program.
ERROR_ROAD = [
    ("\r\r1\rD\r1E-20\r50\r", "the error trap"),
]
ERROR_END = "\r"


def follow_road(ctx, name, road, end_keys):
    run = Run(ctx, name)
    try:
        run.find_window()
        keys = ""
        for step_keys, what in road:
            type_keys(run.window, step_keys)
            keys += step_keys
            wait_for_page(ctx, run, ctx.page_after(keys), what)
        type_keys(run.window, end_keys)
        end = ctx.page_after(keys + end_keys)
        check(end.end == "exit", "the replay does not end by itself after %r" % end_keys)
        code = run.wait_exit("the program's own end")
        check(code == 0, "exit code %d at the program's own end" % code)
        check_beeps(run.wave, end.beeps)
    finally:
        run.kill()


def scenario_shell_road(ctx):
    """Banner, introduction, main menu, typed and refused answers with their beeps, a
    result, and the end by X."""
    follow_road(ctx, "shell", SHELL_ROAD, SHELL_END)


def scenario_error_trap(ctx):
    """A runtime error: the trap's report with its beep, and the end on Enter."""
    follow_road(ctx, "error", ERROR_ROAD, ERROR_END)


def scenario_resize_and_close(ctx):
    """A larger window shows the page at twice the size, centred in the black border; a
    close request while an answer is being typed ends the program."""
    run = Run(ctx, "resize")
    try:
        window = run.find_window()
        type_keys(window, "\r\r")
        xdotool("windowsize", window, 1300, 850)
        # By hand: scale min(1300 // 640, 850 // 400) = 2; left (1300 - 1280) / 2 = 10,
        # top (850 - 800) / 2 = 25.
        image = wait_for_page(ctx, run, ctx.page_after("\r\r"), "the menu at scale 2",
                              placement=(2, 10, 25))
        for x, y in ((0, 0), (9, 400), (1299, 849), (650, 24), (650, 825)):
            check(image.rgb(x, y) == ctx.palette[0], "border pixel (%d, %d) is not black" % (x, y))
        type_keys(window, "2")
        wait_for_page(ctx, run, ctx.page_after("\r\r2"), "an echo at scale 2",
                      placement=(2, 10, 25))
        watch_blink(ctx, run, ctx.page_after("\r\r2"), "the blink at scale 2",
                    placement=(2, 10, 25))
        send_close_request(window)
        code = run.wait_exit("a close request")
        check(code == 0, "exit code %d after a close request" % code)
        check_beeps(run.wave, 0)
    finally:
        run.kill()


def scenario_desktop(ctx):
    """What the window tells a window manager: no position of its own (with none running it
    stands at the top left), 640x400 as its smallest size, its class and its process. The
    cursor blinks at the main menu."""
    run = Run(ctx, "desktop")
    x = X()
    try:
        window = run.find_window()
        check(x.origin(window) == (0, 0), "the window stands at %s, not at the top left"
              % (x.origin(window),))
        hints = x.normal_hints(window)
        check(hints.flags & P_MIN_SIZE and (hints.min_width, hints.min_height) == (640, 400),
              "the size hints hold no minimum of 640x400 (flags %#x, minimum %dx%d)"
              % (hints.flags, hints.min_width, hints.min_height))
        check(not hints.flags & (US_POSITION | P_POSITION),
              "the size hints ask for a position (flags %#x)" % hints.flags)
        check(x.class_hint(window) == ("zephira1", "Zephira1"),
              "WM_CLASS is %r" % (x.class_hint(window),))
        check(x.cardinals(window, "_NET_WM_PID") == [run.process.pid],
              "_NET_WM_PID is %r, the process %d" % (x.cardinals(window, "_NET_WM_PID"),
                                                     run.process.pid))
        type_keys(window, "\r\r")
        wait_for_page(ctx, run, ctx.page_after("\r\r"), "the main menu")
        watch_blink(ctx, run, ctx.page_after("\r\r"), "the blink at the main menu")
        type_keys(window, SHELL_END)
        code = run.wait_exit("X at the main menu")
        check(code == 0, "exit code %d after X at the main menu" % code)
    finally:
        x.close()
        run.kill()


def scenario_alt_f4(ctx):
    """Alt+F4 at the main menu ends the program (no window manager turns it into a close
    request here: the window gets the key itself)."""
    run = Run(ctx, "altf4")
    try:
        window = run.find_window()
        type_keys(window, "\r\r")
        wait_for_page(ctx, run, ctx.page_after("\r\r"), "the main menu", want_cursor=False)
        xdotool("key", "--window", window, "alt+F4")
        code = run.wait_exit("Alt+F4")
        check(code == 0, "exit code %d after Alt+F4" % code)
    finally:
        run.kill()


def scenario_ctrl_break(ctx):
    """Pause alone is no key: it neither stops the program nor reaches the answer. Ctrl+Break
    while an answer is being typed ends the program (freeglut reports neither key: the
    program watches the window's key presses itself)."""
    run = Run(ctx, "break")
    try:
        window = run.find_window()
        type_keys(window, "\r\r1")
        xdotool("key", "--window", window, "Pause")
        # Had Pause become a character, the Backspace would take it and leave "12".
        type_keys(window, "\b2")
        wait_for_page(ctx, run, ctx.page_after("\r\r1\b2"), "an answer typed around Pause")
        # X reports the PC keyboard's Ctrl+Pause as Break with Ctrl held.
        xdotool("key", "--window", window, "ctrl+Pause")
        code = run.wait_exit("Ctrl+Break")
        check(code == 0, "exit code %d after Ctrl+Break" % code)
        check_beeps(run.wave, 0)
    finally:
        run.kill()


def scenario_no_sound_device(ctx):
    """The wave writer with no file to write cannot open: no sound device, exit code 111."""
    run = Run(ctx, "nodevice", sound="wave-without-file")
    try:
        code = run.wait_exit("a missing sound device")
        check(code == 111, "exit code %d without a sound device" % code)
        check("no sound device" in run.stderr and "ALSOFT_DRIVERS=null" in run.stderr,
              "the message does not name the cause and the setting: %r" % run.stderr)
    finally:
        run.kill()


def scenario_no_display(ctx):
    """No X server to talk to: exit code 1 with freeglut's message."""
    run = Run(ctx, "nodisplay", extra_env={"DISPLAY": ":65000"}, sound=None)
    try:
        code = run.wait_exit("a missing display")
        check(code == 1, "exit code %d without a display" % code)
        check("display" in run.stderr, "freeglut's message is missing: %r" % run.stderr)
    finally:
        run.kill()


SCENARIOS = [scenario_shell_road, scenario_error_trap, scenario_resize_and_close,
             scenario_desktop, scenario_alt_f4, scenario_ctrl_break, scenario_no_sound_device,
             scenario_no_display]


def program_arguments():
    """A parser of the arguments every window test takes: the program, the replay tool and
    the two headers that say how the program draws."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--replay", required=True)
    parser.add_argument("--font", required=True)
    parser.add_argument("--picture", required=True)
    return parser


def main():
    parser = program_arguments()
    parser.add_argument("--only", help="run only the scenarios whose name has this text")
    parser.add_argument("--keep", help="write the wave files and settings here, and keep them")
    args = parser.parse_args()
    for tool in ("xdotool", "xwd"):
        if shutil.which(tool) is None:
            sys.exit("missing %s (scripts/setup.sh installs it)" % tool)
    if not os.environ.get("DISPLAY"):
        sys.exit("no DISPLAY: run this under xvfb-run -a")

    failures = 0
    with tempfile.TemporaryDirectory(prefix="zephira1-window-") as tmp:
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            tmp = args.keep
        ctx = Context(args, tmp)
        for scenario in SCENARIOS:
            if args.only and args.only not in scenario.__name__:
                continue
            started = time.monotonic()
            try:
                scenario(ctx)
                print("ok   %s (%.1f s)" % (scenario.__name__, time.monotonic() - started))
            except (Failure, subprocess.TimeoutExpired) as e:
                failures += 1
                print("FAIL %s: %s" % (scenario.__name__, e))
            sys.stdout.flush()
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
