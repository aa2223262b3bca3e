#!/usr/bin/env bash
# The replay tool's output contract, checked on the shell's own road.
set -euo pipefail
replay="$1"
fail() { echo "FAIL: $*"; exit 1; }

# Banner, introduction, main menu, X: the program ends by itself on a cleared grey page.
out=$(printf '\r\rX\r' | "$replay")
[ "$(echo "$out" | wc -l)" -eq 29 ] || fail "expected 29 lines, got $(echo "$out" | wc -l)"
echo "$out" | tail -4 | diff - <(printf 'cursor 1 1\ncolours 7 0\nbeeps 0\nend exit\n') || fail "tail"

# Input exhausted at the main menu: a stop request, the menu still on the page.
out=$(printf '\r\r' | "$replay")
[ "$(echo "$out" | sed -n 1p)" = "*** MAIN MENU ***" ] || fail "menu title"
[ "$(echo "$out" | sed -n 24p)" = "*ENTER <1-23> FROM ABOVE, OR ENTER <X> TO EXIT TO WINDOWS" ] || fail "menu prompt"
echo "$out" | tail -1 | grep -qx 'end stopped' || fail "end stopped"
echo "$out" | grep -qx 'cursor 24 60' || fail "cursor after the prompt"

# --screens lists the page at each answer: banner, introduction, menu.
out=$(printf '\r\r' | "$replay" --screens)
[ "$(echo "$out" | grep -c '^--- screen ')" -eq 3 ] || fail "three screens"
echo "$out" | grep -qx -- '--- screen 1' || fail "screen numbering"

# An unaccepted menu answer beeps once; line feeds count as Enter too.
out=$(printf '\n\nQ\nX\n' | "$replay")
echo "$out" | grep -qx 'beeps 1' || fail "one beep"
echo "replay tool: all checks passed"
