#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# A long random session with the real program while its data folder changes under it (see
# random_session.py for the events and the checks). The seed is printed; set TORIVAL_SEED to
# replay a session, TORIVAL_EVENTS to change its length.
#
#   random_session.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_program_test setxkbmap dbus-run-session sqlite3 -- "$@"
python=/usr/bin/python3
"$python" -c 'import Xlib.ext.xtest' 2>/dev/null || abort "python3-xlib is not installed"
seed=${TORIVAL_SEED:-$(((RANDOM << 15) | RANDOM))}
events=${TORIVAL_EVENTS:-3000}

# A copy of the program and its data folder: the session changes the folder.
app=$tmp/app
mkdir -p "$app"
# A home of its own: the save dialog the session may open starts there, and is cancelled.
export HOME=$tmp/home
mkdir -p "$HOME"
# The C library hands every freed picture or file buffer back to the system at once, so that
# the resident memory follows what the program holds. By default, once it has freed a few large
# blocks, it keeps the later ones in its heaps (one for each thread), and the Spread page's
# pictures, decoded side by side in worker threads, then leave 5 to 10 MiB resident that comes
# and goes with later decodes: more than the growth the memory check allows, with no leak.
export MALLOC_MMAP_THRESHOLD_=131072 MALLOC_TRIM_THRESHOLD_=131072
cp "$binary" "$app/torival"
cp -r "$repo_cards" "$app/cards"

# A Russian user's keyboard, English and Russian with the Russian layout active, so that
# Cyrillic letters reach the lists and the search field as a user types them, and Ctrl+F comes
# from the key of Russian А as it does on such a desktop (with no English layout at all, Qt
# finds no Ctrl+F there). The window manager resets the layout when it starts, so it is set
# after.
setxkbmap -layout us,ru >/dev/null 2>&1 || true
group=$("$python" - <<'PY'
import ctypes
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
USE_CORE_KEYBOARD = 0x100
x11.XkbLockGroup(display, USE_CORE_KEYBOARD, 1)
x11.XSync(display, 0)
state = ctypes.create_string_buffer(32)  # XkbStateRec; its first byte is the group
x11.XkbGetState(display, USE_CORE_KEYBOARD, state)
print(state.raw[0])
PY
)
check "the keyboard has the Russian layout active (layouts us,ru, group $group)" \
    eval 'setxkbmap -query | grep -q "layout: *us,ru" && [ "$group" = 1 ]'

export app art here python seed events
session() {
    source "$here/lib.sh"
    start_main_window "$app/torival" || { echo "FAIL - no window"; stop_pid "$app_pid"; return 1; }
    local rc=0
    "$python" "$here/random_session.py" "$app_pid" "$(one_window)" "$app" "$art" "$seed" \
        "$events" || rc=$?
    shot random-session-end.png || true
    # The session ends with something at the settings path that is no settings file, or with a
    # lock beside it; closing must neither wait on it nor write over it.
    local conf=$XDG_CONFIG_HOME/torival/torival.conf before lock_before
    before=$(settings_state "$conf")
    lock_before=$(settings_state "$conf.lock")
    wmctrl -c "$TITLE" || true
    if ! wait_for 5 program_gone; then
        echo "FAIL - the program still runs 5 s after its window was closed"
        stop_pid "$app_pid"
        rc=1
    fi
    local after
    after=$(settings_state "$conf")
    if [[ $before == "regular "* ]]; then
        if [[ -f $conf && $(stat -c %s "$conf") -lt 4096 ]] && grep -q '^\[window\]$' "$conf"; then
            echo "ok   - the file laid at the settings path was written over with the settings"
        else
            echo "FAIL - no settings file at $conf after the close ($after)"
            rc=1
        fi
    elif [[ $after == "$before" ]]; then
        echo "ok   - what lay at the settings path is as it was ($after)"
    else
        echo "FAIL - what lay at the settings path changed: $before, now $after"
        rc=1
    fi
    if [[ $(settings_state "$conf.lock") != "$lock_before" ]]; then
        echo "FAIL - what lay beside the settings changed: $lock_before, now $(settings_state "$conf.lock")"
        rc=1
    fi
    return "$rc"
}
# What lies at a path, never opened: its kind and inode, or a link's target.
settings_state() {
    if [[ -L $1 ]]; then
        echo "link to $(readlink "$1")"
    elif [[ -e $1 ]]; then
        stat -c '%F %i' "$1"
    else
        echo nothing
    fi
}
export -f session settings_state
export tmp
echo "seed $seed (TORIVAL_SEED=$seed replays this session)"
rc=0
dbus-run-session -- bash -c session 2>&1 | tee "$art/session.log" || rc=$?
check "a random session of $events events with seed $seed passed (see $art/random-session.log)" [ "$rc" -eq 0 ]
# The study page's answers, kept in the journal's database as they were given: a state for each
# question answered, reviewed as often as the log says, and the file whole.
journal=$XDG_DATA_HOME/torival/journal.sqlite
study() { sqlite3 "$journal" "$1" 2>&1 || true; }
answered=$(study "SELECT count(*) || ' answers to ' || count(DISTINCT question) FROM study_review")
questions=$(study "SELECT count(DISTINCT question) FROM study_review")
kept_as_logged=$(study "SELECT count(*) FROM study_state s
    WHERE reps = (SELECT count(*) FROM study_review r WHERE r.question = s.question)")
check "the study page's $answered questions each have their state, reviewed as often as the log says ($kept_as_logged)" \
    [ "$kept_as_logged" = "$questions" ]
whole=$(study "PRAGMA integrity_check")
check "the journal's database is whole ($whole)" [ "$whole" = ok ]
finish
