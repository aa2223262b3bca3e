#!/usr/bin/env python3
"""Writes src/console/window/cp437_font.h: the 256 glyphs of code page 437 in 8x16 cells.

Source: Lat15-VGA16.psf.gz from Debian's console-setup-linux package (installed at
/usr/share/consolefonts/). It is a PSF1 font of 256 glyphs of 8x16 pixels with a Unicode
table; each code-page-437 character is looked up there by its Unicode code point. A
character the font lacks gets its nearest look-alike from the font when there is a clear one
(a few arrows and the bullet), otherwise a hollow box that no real glyph resembles.

Usage: scripts/make_font.py [FONT.psf.gz] > src/console/window/cp437_font.h
The generated table is committed, so a build needs neither this script nor the font package.
"""
import gzip
import struct
import sys

DEFAULT_FONT = "/usr/share/consolefonts/Lat15-VGA16.psf.gz"
GLYPH_HEIGHT = 16

# Code page 437's pictures for the control codes 0x00..0x1F (code 0 shows as a blank).
CONTROL_PICTURES = (
    "\u0020\u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C"
    "\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC"
)

# Look-alikes for characters the font lacks.
LOOK_ALIKES = {
    0x25BA: 0x25B6,  # black right-pointing pointer -> black right-pointing triangle
    0x25C4: 0x25C0,  # black left-pointing pointer -> black left-pointing triangle
    0x2219: 0x00B7,  # bullet operator -> middle dot
}

# A hollow box, the sign of a character the font cannot show.
SUBSTITUTE = bytes([0x00, 0x00, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x42,
                    0x42, 0x42, 0x42, 0x42, 0x7E, 0x00, 0x00, 0x00])

LICENCE = """\
// Glyphs: Lat15-VGA16.psf.gz of Debian's console-setup-linux package. Its copyright file
// says: "All console fonts are public domain by nature." The VGA fonts there derive from
// u_vga16.bdf, whose notice follows:
//
//   Copyright (C) 2000, 2001 by Dmitry Bolkhovityanov.  All Rights Reserved.
//
//   Permission is hereby granted, free of charge, to any person obtaining a copy of this
//   software and associated documentation files (the "Software"), to deal in the Software
//   without restriction, including without limitation the rights to use, copy, modify,
//   merge, publish, distribute, sublicense, and/or sell copies of the Software, and to
//   permit persons to whom the Software is furnished to do so, subject to the following
//   conditions:
//
//   The above copyright notice and this permission notice shall be included in all copies
//   or substantial portions of the Software.
//
//   THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED,
//   INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A
//   PARTICULAR PURPOSE AND NONINFRINGEMENT.  IN NO EVENT SHALL THE XFREE86 PROJECT BE
//   LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT,
//   TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE
//   OR OTHER DEALINGS IN THE SOFTWARE.
//
//   Except as contained in this notice, the name of Dmitry Bolkhovityanov shall not be
//   used in advertising or otherwise to promote the sale, use or other dealings in this
//   Software without prior written authorization from the Dmitry Bolkhovityanov.
"""


def read_psf1(path):
    """Returns (glyphs, unicode -> glyph index) of a PSF1 font with a Unicode table."""
    data = gzip.open(path).read()
    if data[:2] != b"\x36\x04":
        sys.exit(f"{path}: not a PSF1 font")
    mode, height = data[2], data[3]
    if height != GLYPH_HEIGHT:
        sys.exit(f"{path}: glyphs are {height} rows high, not {GLYPH_HEIGHT}")
    count = 512 if mode & 1 else 256
    if not mode & 2:
        sys.exit(f"{path}: no Unicode table")
    glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
    table = data[4 + count * height:]
    by_unicode = {}
    index = 0
    for (value,) in struct.iter_unpack("<H", table[:len(table) // 2 * 2]):
        if value == 0xFFFF:
            index += 1
        elif value != 0xFFFE:  # 0xFFFE starts a sequence entry: not a single character
            by_unicode.setdefault(value, index)
    return glyphs, by_unicode


def cp437_unicode(code):
    if code < 0x20:
        return ord(CONTROL_PICTURES[code])
    if code == 0x7F:
        return 0x2302  # house
    return ord(bytes([code]).decode("cp437"))


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_FONT
    glyphs, by_unicode = read_psf1(path)
    if SUBSTITUTE in glyphs:
        sys.exit("the substitute glyph looks like one of the font's own")

    table = []
    substituted = []
    for code in range(256):
        u = cp437_unicode(code)
        u = u if u in by_unicode else LOOK_ALIKES.get(u, u)
        if u in by_unicode:
            table.append(glyphs[by_unicode[u]])
        else:
            table.append(SUBSTITUTE)
            substituted.append(code)
    for code in range(0x20, 0x7F):
        if code in substituted:
            sys.exit(f"the font lacks the printable ASCII character {chr(code)!r}")

    out = sys.stdout
    out.write("// The 256 glyphs of code page 437, 8x16 pixels each: row 0 is the top, and bit 7 of a\n")
    out.write("// row byte is the leftmost pixel. Generated by scripts/make_font.py; do not edit.\n//\n")
    out.write(LICENCE)
    out.write("//\n// Codes the font lacks, shown as a hollow box:\n")
    codes = [f"0x{c:02X}" for c in substituted]
    for start in range(0, len(codes), 16):
        out.write("//   " + " ".join(codes[start:start + 16]) + "\n")
    out.write("#pragma once\n\n#include <array>\n#include <cstdint>\n\n")
    out.write("namespace zephira::console::window {\n\n")
    out.write("inline constexpr std::array<std::uint8_t, 256 * 16> kCp437Glyphs = {{\n")
    for code, glyph in enumerate(table):
        row = ", ".join(f"0x{b:02X}" for b in glyph)
        out.write(f"    {row},  // 0x{code:02X}\n")
    out.write("}};\n\n")
    out.write("// The hollow box that stands for a character the font lacks.\n")
    out.write("inline constexpr std::array<std::uint8_t, 16> kSubstituteGlyph = {{\n    ")
    out.write(", ".join(f"0x{b:02X}" for b in SUBSTITUTE))
    out.write(",\n}};\n\n")

    # Typed characters arrive in Latin-1; the page holds code page 437.
    out.write("// Code page 437 code of each Latin-1 character 0xA0..0xFF, 0 where it has none.\n")
    out.write("inline constexpr std::array<std::uint8_t, 96> kLatin1ToCp437 = {{\n")
    to_cp437 = {}
    for code in range(0x80, 0x100):
        to_cp437.setdefault(ord(bytes([code]).decode("cp437")), code)
    values = [to_cp437.get(c, 0) for c in range(0xA0, 0x100)]
    for start in range(0, 96, 12):
        out.write("    " + ", ".join(f"0x{v:02X}" for v in values[start:start + 12]) + ",\n")
    out.write("}};\n\n")
    out.write("}  // namespace zephira::console::window\n")


if __name__ == "__main__":
    main()
