#!/usr/bin/env python3
"""Reprints the expected-figure tables of the tests from the independent evaluation.

Each group module in this folder (every *.py but this one and common.py) names the test
files its figures stand in (TEST_FILES) and yields its rows from rows(): a label that says
what is worked (the inputs), then the figures as the tests write them (a bit pattern such
as 0x4290e230, or a Number text such as " 72.44177").

    generate.py           rewrite tests/expected/<group>.txt from the evaluation
    generate.py --check   fail when a committed table differs from a fresh evaluation, or
                          when the figures of a row do not all stand in one test of its
                          files (a TEST block with the shared lines above the file's first)

Both first check the shared pieces of common.py against their hand-worked corners.
"""
import argparse
import difflib
import importlib
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

import common  # noqa: E402  (found through the path above)


def groups():
    for path in sorted(HERE.glob("*.py")):
        if path.stem in ("generate", "common"):
            continue
        yield path.stem, importlib.import_module(path.stem)


def table(name, module):
    lines = ["# %s: expected figures for %s" % (name, ", ".join(module.TEST_FILES)),
             "# written by tests/expected/generate.py; do not edit"]
    rows = list(module.rows())
    for label, *values in rows:
        lines.append(" | ".join([label] + ['"%s"' % v for v in values]))
    return "\n".join(lines) + "\n", rows


def tests_of(files):
    """Each test of the files as text: its TEST block after the file's shared lines."""
    for f in files:
        head, *tests = re.split(r"(?m)^(?=TEST(?:_F|_P)?\()", (ROOT / f).read_text())
        for test in tests:
            yield head + test


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    common.self_check()
    failed = False
    for name, module in groups():
        text, rows = table(name, module)
        out = HERE / (name + ".txt")
        if not args.check:
            out.write_text(text)
            continue
        committed = out.read_text() if out.exists() else ""
        if committed != text:
            failed = True
            print("expected: %s differs from a fresh evaluation:" % out.relative_to(ROOT))
            sys.stdout.writelines(difflib.unified_diff(
                committed.splitlines(True), text.splitlines(True), "committed", "evaluated"))
        tests = list(tests_of(module.TEST_FILES))
        for row in rows:
            if not any(all(figure in test for figure in row[1:]) for test in tests):
                failed = True
                print("expected: %s: %s: %s stand together in no test of %s"
                      % (name, row[0], ", ".join(repr(f) for f in row[1:]),
                         ", ".join(module.TEST_FILES)))
    if failed:
        return 1
    print("expected: every table matches the evaluation" if args.check else "expected: written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
