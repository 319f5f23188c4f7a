#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# Screenshots of the built program for docs/: the window as a user sees it, on a private
# X server with a small window manager.
#
#   bash tools/screenshots.sh [build-dir]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$repo/build}")
program=$build/bin/torival
[[ -x $program ]] || { echo "no program at $program: build first" >&2; exit 2; }
out=$repo/docs
mkdir -p "$out"

tmp=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# Room for the window at 150 %.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$tmp/display" \
    >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $tmp/display ]] && break
    sleep 0.1
done
[[ -s $tmp/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$tmp/display")
openbox >"$tmp/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# Started from elsewhere: the program finds its data folder beside itself. A config folder of
# its own: the window opens as at its first start, whatever an earlier run remembered.
mkdir -p "$tmp/config"
(cd "$tmp" && XDG_CONFIG_HOME=$tmp/config exec "$program") >"$tmp/program.log" 2>&1 &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^Справочник по картам Ториваль$' | head -n 1)
xdotool windowactivate --sync "$window"
sleep 0.5

shot() { # shot <name>: the window with its frame
    sleep 0.4
    import -window "$window" -frame "$out/$1.png" 2>/dev/null ||
        import -window "$window" "$out/$1.png"
    echo "docs/$1.png"
}

shot page-introduction
xdotool key --window "$window" ctrl+Tab
xdotool type --window "$window" 1
shot card-1
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" 36
shot card-36

# Pair combinations: the longest meaning, a refused first card, the blank entry.
keys() { # keys <count> <key>
    for _ in $(seq "$1"); do xdotool key --window "$window" "$2"; done
}
xdotool key --window "$window" ctrl+Tab
keys 4 Down
xdotool key --window "$window" Tab
keys 18 Down
shot pair-4-18
xdotool key --window "$window" shift+Tab
keys 24 Down
shot pair-refusal
keys 25 Up
xdotool key --window "$window" Tab
keys 3 Down
shot pair-blank-entry

# Triads: the longest meaning, the four-card row, a three-card row after it.
xdotool key --window "$window" ctrl+Tab
keys 28 Down
shot triad-27
keys 40 Down
shot triad-67
keys 27 Up
shot triad-40-after-67

# Spread: a line of five with a combination and the querent in it, then a square whose middle
# column holds a combination.
lay() { # lay <card>...: typed into the card list, each with Enter
    for card in "$@"; do
        xdotool type --window "$window" "$card"
        xdotool key --window "$window" Return
    done
}
xdotool key --window "$window" ctrl+Tab
keys 2 Down
xdotool key --window "$window" Tab
lay 33 1 18 27 29
shot spread-line-5
xdotool key --window "$window" shift+Tab
keys 5 Down
xdotool key --window "$window" Tab
keys 5 BackSpace
lay 4 17 24 28 21 25 35 16 31
shot spread-square

# Search: the results for «деньги», typed on a Russian keyboard.
xdotool key --window "$window" ctrl+Tab
setxkbmap -layout ru
xdotool type --window "$window" деньги
setxkbmap -layout us
shot search

# About.
xdotool key --window "$window" ctrl+Tab
shot page-about

# The card page again, zoomed to 150 %.
xdotool key --window "$window" alt+2
xdotool key --window "$window" ctrl+equal ctrl+equal ctrl+equal
sleep 0.5
shot card-36-zoom-150
