#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The program writes its own files, the settings and the draft of a reading left unsaved, and
# only when its window closes: a whole session (start, every page, picks on each, close) runs
# under strace inside a D-Bus session with a config folder of its own, and the test fails on
# any other file opened for writing or created, renamed, removed or linked, and on a settings
# file that exists before the window closes. Each is written into a new file beside it, renamed
# over it: those files alone are allowed besides, and the draft's removal.
# Without a session bus Qt's own D-Bus client would start a bus of its own and make ~/.dbus;
# the session bus keeps Qt from that.
#
#   nowrite.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_program_test dbus-run-session strace -- "$@"

# The program's own folder and a home of its own: anything made there would show.
app=$tmp/app
mkdir -p "$app" "$tmp/home"
cp "$binary" "$app/torival"
cp -r "$repo_cards" "$app/cards"
export HOME=$tmp/home
touch "$tmp/before"
sleep 1

# Runs inside the D-Bus session: the program under strace, driven page by page.
session() {
    source "$here/lib.sh"
    start_main_window strace -f -qq -e trace=%file -o "$art/strace.log" "$app/torival" ||
        { echo "no window"; stop_pid "$app_pid"; return 1; }
    press() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
    press ctrl+Tab                     # the card page
    xdotool type --delay 80 "3"; sleep 0.6
    press ctrl+Tab                     # the pair page: two cards
    press Down Down Down Tab Down Down
    press ctrl+Tab                     # the triads: one combination
    press Down Down
    press alt+5                        # the spread: a question left unsaved, kept as a draft
    press Tab Tab Tab
    xdotool type --delay 80 "Kuda?"; sleep 0.4
    press ctrl+Tab                     # the big tableau: the whole deck dealt
    press Tab Tab space
    press ctrl+Tab                     # the search
    press ctrl+Tab                     # the journal
    find "$XDG_CONFIG_HOME" -mindepth 1 >"$art/config-before-close.txt"
    wmctrl -c "$TITLE" || true
    wait "$app_pid" || true
}
export -f session
export tmp art app here
dbus-run-session -- bash -c session >>"$art/session.log" 2>&1 || true

[[ -s $art/strace.log ]] || abort "strace recorded nothing (see $art/program.log, $art/session.log)"
check "the session ran: the pictures of cards 3 and 18 were read" \
    eval 'grep -q "cards/img/3.gif" "$art/strace.log" && grep -q "cards/img/18.gif" "$art/strace.log"'
read_pictures=$(grep -oE 'cards/img/[0-9]+\.gif' "$art/strace.log" | sort -u | wc -l)
check "the big tableau dealt the whole deck: $read_pictures of the 36 pictures were read" \
    [ "$read_pictures" -eq 36 ]

settings=$XDG_CONFIG_HOME/torival
# Calls that write, make or remove a file, when they succeeded. Opening a device (a terminal,
# /dev/null) is not writing a file. The settings' own are their folder, the file and the new
# file beside it that it is written into and renamed over it (".torival.conf." and eight
# letters or digits), and so are the draft (torival/draft, written when a question or notes
# were left unsaved, removed when none were) and its new file; nothing else in that folder, no
# lock file either.
all_writes=$(grep -E '^[0-9]+ +(open|openat|openat2|creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|rmdir|mknod|mknodat)\(' \
    "$art/strace.log" |
    grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|^[0-9]+ +(creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|rmdir|mknod|mknodat)\(' |
    grep -vE '= -1 ' | grep -vE '"/dev/' || true)
settings_own() {
    [[ $1 == "$settings" || $1 == "$settings/torival.conf" ||
        $1 =~ ^"$settings"/\.torival\.conf\.[A-Za-z0-9]{8}$ ||
        $1 == "$settings/draft" || $1 =~ ^"$settings"/\.draft\.[A-Za-z0-9]{8}$ ]]
}
# The calls that name any path but the settings' own.
writes=$(while IFS= read -r call; do
    [[ -n $call ]] || continue
    while IFS= read -r quoted; do
        quoted=${quoted#\"}
        if ! settings_own "${quoted%\"}"; then
            echo "$call"
            break
        fi
    done < <(grep -oE '"[^"]*"' <<<"$call")
done <<<"$all_writes")
check "no file but the settings and the draft was opened for writing, created, renamed or removed${writes:+: $writes}" \
    [ -z "$writes" ]
check "the settings were written (under $settings)" grep -qF "\"$settings/torival.conf" <<<"$all_writes"
check "the settings were written into a file beside them and renamed over them" \
    grep -qE "^[0-9]+ +rename(at2?)?\(.*\"$settings/\.torival\.conf\.[A-Za-z0-9]{8}\", .*\"$settings/torival\.conf\"" \
    "$art/strace.log"
check "the question left unsaved was kept in the draft, written into a file beside it and renamed over it" \
    grep -qE "^[0-9]+ +rename(at2?)?\(.*\"$settings/\.draft\.[A-Za-z0-9]{8}\", .*\"$settings/draft\"" \
    "$art/strace.log"
check "the draft holds the question" grep -qx "question=Kuda?" "$settings/draft"
check "no settings file before the window closed$(tr '\n' ' ' <"$art/config-before-close.txt")" \
    [ ! -s "$art/config-before-close.txt" ]
made=$(find "$app" "$tmp/home" "$XDG_CONFIG_HOME" -newer "$tmp/before" -print |
    grep -v -x -e "$tmp/home" -e "$XDG_CONFIG_HOME" -e "$settings" -e "$settings/torival.conf" \
        -e "$settings/draft" || true)
check "nothing new but the settings file, in the program's folder, its home or its config folder${made:+: $made}" \
    [ -z "$made" ]
check "the settings file exists after the session" [ -f "$settings/torival.conf" ]
finish
