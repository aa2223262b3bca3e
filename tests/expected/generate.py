#!/usr/bin/env python3
"""Reprints the expected-figure tables of the tests from the independent evaluation.

Each group module in this folder (every *.py but this one and common.py) names the test
files its figures stand in (TEST_FILES) and yields its rows from rows(): a label that says
what is worked (the inputs), then the figures as the tests write them (a bit pattern such
as 0x4290e230, or a Number text such as " 72.44177").

    generate.py           rewrite tests/expected/<group>.txt from the evaluation
    generate.py --check   fail when a committed table differs from a fresh evaluation, or
                          when a figure of a table stands in none of its test files
"""
import argparse
import difflib
import importlib
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))


def groups():
    for path in sorted(HERE.glob("*.py")):
        if path.stem in ("generate", "common"):
            continue
        yield path.stem, importlib.import_module(path.stem)


def table(name, module):
    lines = ["# %s: expected figures for %s" % (name, ", ".join(module.TEST_FILES)),
             "# written by tests/expected/generate.py; do not edit"]
    figures = []
    for label, *values in module.rows():
        lines.append(" | ".join([label] + ['"%s"' % v for v in values]))
        figures.extend(values)
    return "\n".join(lines) + "\n", figures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    failed = False
    for name, module in groups():
        text, figures = table(name, module)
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
        sources = "".join((ROOT / f).read_text() for f in module.TEST_FILES)
        for figure in figures:
            if figure not in sources:
                failed = True
                print("expected: %s: %r stands in none of %s"
                      % (name, figure, ", ".join(module.TEST_FILES)))
    if failed:
        return 1
    print("expected: every table matches the evaluation" if args.check else "expected: written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
