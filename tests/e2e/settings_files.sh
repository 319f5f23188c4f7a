#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# Whatever lies at the settings path, or beside it, the real program opens its window within a
# second, ends within a second of its window being closed, and leaves what lay there as it was
# unless it was a settings file: a typed value nested 40,000 deep, a FIFO, a stale lock of Qt's
# settings class as a folder or a FIFO, a sparse file of a gibibyte, 200 MB of keys, a link to
# a device node (as root); and where the XDG rules say there is no config folder, nothing is
# written: a relative XDG_CONFIG_HOME writes nothing in the working directory, and with neither
# HOME nor XDG_CONFIG_HOME nothing is made at /.config. The whole test runs in a D-Bus session of
# its own, so that no client starts one that would write under the home.
#
#   settings_files.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

if [[ -z ${TORIVAL_SETTINGS_SESSION-} ]]; then
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is not installed" >&2; exit 2; }
    TORIVAL_SETTINGS_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/lib.sh"
e2e_program_test truncate mkfifo perl -- "$@"
export HOME=$tmp/home
mkdir -p "$HOME"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# within <ms> <command...>: polls every 20 ms until the command succeeds, for at most <ms>.
within() {
    local deadline=$(($(now_ms) + $1))
    shift
    until "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.02
    done
}

# What lies at a path, through nothing: its kind, mode, size, inode and time of change, a link's
# target, a device's numbers. Never opens it.
state_of() {
    if [[ -L $1 ]]; then
        echo "link to $(readlink "$1")"
    elif [[ -e $1 ]]; then
        stat -c '%F %a %s %i %Y %t:%T' "$1"
    else
        echo nothing
    fi
}

# The program's window, at whatever size the zoom of the settings gives it.
window_up() { one_window >/dev/null; }

# run_case <name> <command...>: the program started from a working directory of its own; its
# window must map within a second of the start and the program end within a second of its
# window being closed.
run_case() {
    local name=$1
    shift
    local started
    started=$(now_ms)
    keep_settings=yes start_program "$@"
    if within 1000 window_up; then
        pass "$name: the window maps within a second ($(($(now_ms) - started)) ms)"
    else
        shot "settings-$name.png" || true
        fail "$name: no window a second after the start"
        if ! wait_for 10 window_up; then
            stop_pid "$app_pid"
            app_pid=""
            return
        fi
    fi
    local closed
    closed=$(now_ms)
    wmctrl -c "$TITLE" || true
    if within 1000 program_gone; then
        pass "$name: the program ends within a second of its window closing ($(($(now_ms) - closed)) ms)"
        wait "$app_pid" 2>/dev/null || true
    else
        fail "$name: the program still runs a second after its window closed"
        stop_pid "$app_pid"
    fi
    app_pid=""
}

# A case of its own config folder, laid by the caller at $conf.
new_case() {
    export XDG_CONFIG_HOME=$tmp/cases/$1/config
    mkdir -p "$XDG_CONFIG_HOME/torival"
    conf=$XDG_CONFIG_HOME/torival/torival.conf
}
is_settings_file() { [[ -f $1 && ! -L $1 && $(stat -c %s "$1") -lt 4096 ]] && grep -q '^\[window\]$' "$1"; }

# A start first, for the system's caches: the cases' second is the program's alone.
new_case warm-up
start_program "$binary"
wait_for 10 main_window_up || abort "the program opens no window (see $art/program.log)"
wmctrl -c "$TITLE" || true
wait_for 10 program_gone || abort "the program does not end when its window closes"
app_pid=""
check "the first start wrote a settings file" is_settings_file "$conf"

# --- Files at the settings path ----------------------------------------------------------------

new_case nested
{
    printf '[window]\npage=spread\nzoom=@Variant('
    printf '\\0\\0\\0\\x9\\0\\0\\0\\x1%.0s' $(seq 40000)
    printf ')\n'
} >"$conf"
check "the nested typed value is 720 KB ($(stat -c %s "$conf") bytes)" [ "$(stat -c %s "$conf")" -gt 720000 ]
run_case nested "$binary"
check "nested: a settings file of plain values is written in its place" is_settings_file "$conf"

new_case fifo
mkfifo "$conf"
before=$(state_of "$conf")
run_case fifo "$binary"
check "fifo: the FIFO is left as it was" [ "$(state_of "$conf")" = "$before" ]

for lock in folder fifo; do
    new_case "lock-$lock"
    printf '[window]\npage=spread\nzoom=125\n' >"$conf"
    if [[ $lock == folder ]]; then mkdir "$conf.lock"; else mkfifo "$conf.lock"; fi
    before=$(state_of "$conf.lock")
    run_case "lock-$lock" "$binary"
    check "lock-$lock: the settings are written beside the lock" \
        eval 'is_settings_file "$conf" && grep -q "^page=spread$" "$conf" && grep -q "^zoom=125$" "$conf"'
    check "lock-$lock: the lock is left as it was" [ "$(state_of "$conf.lock")" = "$before" ]
done

new_case sparse
truncate -s 1G "$conf"
run_case sparse "$binary"
check "sparse: a settings file is written in its place" is_settings_file "$conf"

# Some 17 million keys of their own, each of which Qt's settings class kept in memory.
new_case keys
{
    printf '[window]\n'
    head -c 200000000 < <(perl -e 'my $s = ""; for my $i (1 .. 17600000) {
        $s .= "k$i=1\n"; if (length($s) > 1 << 20) { print $s; $s = "" } } print $s')
} >"$conf"
run_case keys "$binary"
check "keys: a settings file is written in its place" is_settings_file "$conf"

if mknod "$tmp/device" c 1 3 2>/dev/null; then
    new_case device
    ln -s "$tmp/device" "$conf"
    before="$(state_of "$conf") / $(state_of "$tmp/device")"
    run_case device "$binary"
    check "device: the link and the device node are left as they were" \
        [ "$(state_of "$conf") / $(state_of "$tmp/device")" = "$before" ]
else
    echo "skip - a link to a device node: a device node can be made only as root"
fi

# --- Where there is no config folder -----------------------------------------------------------

# A relative XDG_CONFIG_HOME is no config folder: the one under the home is taken, and nothing is
# made in the working directory.
export XDG_CONFIG_HOME=relcfg
rm -rf "$HOME/.config"
before=$(ls -A "$tmp/elsewhere")
run_case relative "$binary"
check "relative: nothing is made in the working directory ($(ls -A "$tmp/elsewhere" | tr '\n' ' '))" \
    [ "$(ls -A "$tmp/elsewhere")" = "$before" ]
check "relative: the settings are written under the home" is_settings_file "$HOME/.config/torival/torival.conf"

# Neither HOME nor XDG_CONFIG_HOME: nothing is written, and nothing made at /.config. What the
# machine has there already is only looked at.
before=$(state_of /.config/torival)
run_case no-home env -u HOME -u XDG_CONFIG_HOME "$binary"
check "no-home: /.config/torival is as it was ($(state_of /.config/torival))" \
    [ "$(state_of /.config/torival)" = "$before" ]
finish
