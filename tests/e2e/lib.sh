# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# Shared by the tests that start the real program on a private X server: the server and a
# small window manager, test bookkeeping, and helpers that judge windows and screenshots.
#
# A test sources this file, then calls `e2e_start <artifacts-dir>`; it sets $tmp (a scratch
# folder, removed at the end), $art (the artifacts folder) and $DISPLAY. $app_pid is the
# running program, stopped at the end if it still runs.

readonly TITLE="Справочник по картам Ториваль"
readonly TITLE_RE="^${TITLE}\$"
# Two rows of tab buttons above the pages: the reference, then the reader's own work.
readonly CLIENT_W=800 CLIENT_H=535
# The page area's offset inside the window's client area.
readonly PAGE_X=9 PAGE_Y=58

# A session of its own (a D-Bus session) that sources this file keeps the folders of the test
# that started it.
xvfb_pid="" wm_pid="" app_pid="" tmp=${tmp-} art=${art-}

stop_pid() {
    local pid=$1
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
finished=no
e2e_cleanup() {
    local rc=$?
    if [[ $finished == no ]]; then
        echo "FAIL - the test stopped on an unexpected error (exit code $rc)"
        echo "$passed passed, $((failed + 1)) failed"
    fi
    stop_pid "$app_pid"
    stop_pid "$wm_pid"
    stop_pid "$xvfb_pid"
    [[ -z $tmp ]] || rm -rf "$tmp"
}

passed=0 failed=0
pass() { passed=$((passed + 1)); echo "ok   - $*"; }
fail() { failed=$((failed + 1)); echo "FAIL - $*"; }
check() { # check <description> <command...>
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
finish() {
    finished=yes
    echo "$passed passed, $failed failed"
    if ((failed == 0)); then exit 0; else exit 1; fi
}
# A failure that leaves nothing sensible to check afterwards.
abort() {
    fail "$*"
    finish
}

# wait_for <seconds> <command...>: polls every 0.1 s until the command succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# --- Image helpers ---------------------------------------------------------------------------

# region_stats <image> <w> <h> <x> <y>: "R G B SD" — mean channels 0..255, standard deviation 0..1.
region_stats() {
    convert "$1" -crop "$2x$3+$4+$5" +repage -format \
        '%[fx:round(255*mean.r)] %[fx:round(255*mean.g)] %[fx:round(255*mean.b)] %[fx:standard_deviation]' info:
}
# picture_mean <image>: "R G B", the mean colour of a whole picture file.
picture_mean() {
    convert "$1[0]" -format '%[fx:round(255*mean.r)] %[fx:round(255*mean.g)] %[fx:round(255*mean.b)]' info:
}
# count_pixels <image> <w> <h> <x> <y> <awk-test on r, g, b in 0..255>: how many pixels of the
# region pass the test.
count_pixels() {
    convert "$1" -crop "$2x$3+$4+$5" +repage -depth 8 -format %c histogram:info:- |
        awk '{ gsub(/[(),:]/, " "); r = $2; g = $3; b = $4; if ('"$6"') n += $1 } END { print n + 0 }'
}
red_test='r > 150 && g < 80 && b < 80'
dark_test='r < 80 && g < 80 && b < 80'
white_test='r > 240 && g > 240 && b > 240'
# Largest per-channel distance between two "R G B" triples.
colour_distance() {
    local -a a=($1) b=($2)
    local d=0 i x
    for i in 0 1 2; do
        x=$((a[i] - b[i]))
        x=${x#-}
        ((x > d)) && d=$x
    done
    echo "$d"
}

# --- Window helpers --------------------------------------------------------------------------

# Visible windows carrying the program's title, one id a line.
titled_windows() { xdotool search --onlyvisible --name "$TITLE_RE" 2>/dev/null || true; }
# window_geometry <id>: "X Y W H" of the client area, X/Y absolute on the screen.
window_geometry() {
    { xwininfo -id "$1" 2>/dev/null || true; } | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x + 0, y + 0, w + 0, h + 0 }'
}
window_size() { local g; g=($(window_geometry "$1")); echo "${g[2]}x${g[3]}"; }
# The single visible titled window, when there is exactly one.
one_window() {
    local ids
    ids=$(titled_windows)
    [[ -n $ids && $(wc -l <<<"$ids") -eq 1 ]] && echo "$ids"
}
main_window_up() {
    local w
    w=$(one_window) && [[ $(window_size "$w") == "${CLIENT_W}x${CLIENT_H}" ]]
}
any_window_up() { [[ -n $(titled_windows) ]]; }
shot() { import -display "$DISPLAY" -window root "$art/$1"; }
# type_russian <text>: typed on a Russian layout, as its users type it (xdotool drops letters the
# current layout has no key for); the US layout is back afterwards.
type_russian() {
    setxkbmap -layout ru
    sleep 0.3
    xdotool type --delay 80 "$1"
    sleep 0.6
    setxkbmap -layout us
    sleep 0.3
}
activate() {
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 ||
        timeout 5 xdotool windowfocus --sync "$1" || true
}

# start_program <command...>: started from a working directory of its own, not its folder, as at
# its first start: what an earlier run remembered is forgotten, unless $keep_settings is yes.
start_program() {
    [[ ${keep_settings:-no} == yes ]] || rm -rf "$XDG_CONFIG_HOME/torival"
    (cd "$tmp/elsewhere" && exec "$@") >>"$art/program.log" 2>&1 &
    app_pid=$!
}
# start_main_window <command...>: start_program, then the main window within 10 s, brought to
# the front; prints nothing and fails when no window comes.
start_main_window() {
    start_program "$@"
    wait_for 10 main_window_up || return 1
    activate "$(one_window)"
    sleep 0.5
}
program_gone() { ! kill -0 "$app_pid" 2>/dev/null; }
# expect_exit <what>: <what> ends the program within 5 s, with exit code 0.
expect_exit() {
    if wait_for 5 program_gone; then
        local rc=0
        wait "$app_pid" || rc=$?
        app_pid=""
        check "$1 ends the program with exit code 0 (got $rc)" [ "$rc" -eq 0 ]
    else
        fail "the program is still running 5 s after $1"
        stop_pid "$app_pid"
        app_pid=""
    fi
}
# close_and_reap <label>: closes the window through the window manager, expects exit code 0.
close_and_reap() {
    wmctrl -c "$TITLE" || true
    expect_exit "$1: closing the window"
}

# --- The pages that lay cards out ---------------------------------------------------------------
# For the tests of the spread page and the big tableau, which run the program as it ships from a
# folder of its own (program_copy) and tell the cards a place shows from its pictures.

# program_copy: the program and the repository's data folder in $tmp/app, with a home of its own
# ($tmp/home, where the save dialog starts); $journal is the journal in the test's data folder.
program_copy() {
    mkdir -p "$tmp/app" "$tmp/home"
    export HOME=$tmp/home
    journal=$XDG_DATA_HOME/torival/journal.sqlite
    cp "$binary" "$tmp/app/torival"
    cp -r "$repo_cards" "$tmp/app/cards"
}
# start_window: starts the copy and waits for its window: $win, and $px $py, where its page area
# stands on the screen.
start_window() {
    start_main_window "$tmp/app/torival" || abort "no window within 10 s (see $art/program.log)"
    win=$(one_window)
    geo=($(window_geometry "$win"))
    px=$((geo[0] + PAGE_X)) py=$((geo[1] + PAGE_Y))
}
# click_at <x> <y> <w> <h>: a click in the middle of a control given in page coordinates (the
# page's design at 100 %).
click_at() {
    xdotool mousemove $((px + $1 + $3 / 2)) $((py + $2 + $4 / 2)) click 1
    sleep 0.8
}

# card_names: $names, the cards' names in their order as the data folder's list gives them (the
# pages name them alike); name_of <card> is one of them.
card_names() {
    mapfile -t names < <(iconv -f WINDOWS-1251 -t UTF-8 "$repo_cards/list.txt" | tr -d '\r')
    ((${#names[@]} == 36)) || abort "the data folder's list has ${#names[@]} names, not 36"
}
name_of() { printf '%s' "${names[$1 - 1]}"; }

# A picture's signature: its colours at 16 x 21 pixels, one number a channel.
signature() { # signature <image> [<crop>]
    convert "$1" ${2:+-crop "$2" +repage} -resize '16x21!' -depth 8 rgb:- | od -An -tu1 -v |
        tr -s ' \n' '  '
}
# card_signatures: the signature of each card's picture in the copied data folder, kept in
# $tmp/signatures for card_at.
card_signatures() {
    mkdir -p "$tmp/signatures"
    for n in $(seq 36); do
        signature "$tmp/app/cards/img/$n.gif[0]" >"$tmp/signatures/$n"
    done
}
# card_at <screenshot> <x> <y> <w> <h> <nearest>: the card whose picture the box shows, 0 when
# none is near (an empty place): the nearest picture lies within <nearest> of 255 in RMS over
# the signature, and every other card is much further.
card_at() {
    local probe
    probe=$(signature "$1" "$4x$5+$2+$3")
    for n in $(seq 36); do
        echo "$n $(cat "$tmp/signatures/$n")"
    done | awk -v probe="$probe" -v nearest="$6" '
        BEGIN { split(probe, p, " ") }
        { s = 0; for (i = 2; i <= NF; i++) { d = $i - p[i - 1]; s += d * d }
          r = sqrt(s / (NF - 1)); if (best == "" || r < best) { best = r; card = $1 } }
        END { print (best <= nearest ? card : 0) }'
}

copied=""
# copy_reading <artifact>: empties the clipboard, presses Ctrl+Shift+C and sets $copied to what
# another program then pastes; keeps it as an artifact.
copy_reading() {
    : | xclip -selection clipboard
    xdotool key ctrl+shift+c
    copied=""
    for _ in $(seq 30); do
        copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [[ -n $copied ]] && break
        sleep 0.1
    done
    printf '%s\n' "$copied" >"$art/$1"
}

pdf_dialog_up() {
    [[ -n $(xdotool search --onlyvisible --name '^Сохранить расклад в PDF$' 2>/dev/null) ]]
}
pdf_saved() { ! pdf_dialog_up && [[ -s $1 ]]; }
# save_pdf_as <path> <screenshot>: in the save dialog «Сохранить в PDF…» brings, the whole path
# typed over the name it offers and Enter; waits for the file. The dialog is shot as it comes up;
# no dialog is a failure.
save_pdf_as() {
    if wait_for 5 pdf_dialog_up; then
        shot "$2"
        # The file name field has the keyboard; what it offers is replaced by a whole path.
        xdotool key End shift+Home
        xdotool type --delay 20 "$1"
        sleep 0.3
        xdotool key Return
        wait_for 10 pdf_saved "$1" || true
        sleep 0.5
    else
        shot "$2"
        fail "«Сохранить в PDF…» brought no save dialog (see $2)"
    fi
}
# The cards of the journal's entry, in their places, each followed by a blank.
kept_cards() { sqlite3 "$journal" "SELECT card FROM entry_card ORDER BY place" | tr '\n' ' '; }

# --- X server and window manager -------------------------------------------------------------

# e2e_program_test <tool...> -- "$@": for a test called as `<test> <path-to-torival-binary>
# <artifacts-dir>`. Sets $binary and $repo_cards (the repository's data folder), then starts
# as e2e_start does, with the tools the test needs.
e2e_program_test() {
    local tools=()
    while (($#)) && [[ $1 != -- ]]; do
        tools+=("$1")
        shift
    done
    (($#)) && shift
    if [[ $# -ne 2 ]]; then
        echo "usage: $0 <path-to-torival-binary> <artifacts-dir>" >&2
        exit 2
    fi
    binary=$(readlink -f "$1")
    repo_cards=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/../../cards")
    [[ -x $binary ]] || { echo "FAIL: $binary is not an executable" >&2; exit 2; }
    [[ -d $repo_cards ]] || { echo "FAIL: no data folder at $repo_cards" >&2; exit 2; }
    e2e_start "$2" "${tools[@]}"
}

# e2e_start <artifacts-dir> <tool...>: checks the tools, makes the scratch folder, starts Xvfb
# and openbox.
e2e_start() {
    mkdir -p "$1"
    art=$(readlink -f "$1")
    shift
    local tool
    for tool in Xvfb openbox xdotool wmctrl xdpyinfo xwininfo import convert "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 2; }
    done
    tmp=$(mktemp -d "${TMPDIR:-/tmp}/torival-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM

    mkdir -p "$tmp/elsewhere" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/run"
    chmod 700 "$tmp/run"
    # The journal too is the test's own, never the user's.
    export XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_CACHE_HOME=$tmp/cache
    export XDG_RUNTIME_DIR=$tmp/run
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    : >"$art/program.log"
    : >"$art/xvfb.log"
    : >"$art/openbox.log"

    start_display "${E2E_SCREEN:-1280x800}"
}

# start_display <WxH>: a private X server of that size with openbox on it; DISPLAY points to it.
# A server and window manager started before are stopped first.
start_display() {
    stop_pid "$app_pid"
    stop_pid "$wm_pid"
    stop_pid "$xvfb_pid"
    : >"$tmp/display"
    # -noreset: the server must not regenerate when its last client (a probe) disconnects, or
    # the next client to connect at that moment is refused.
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$tmp/display" >>"$art/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # The number is complete once its line ends.
    display_known() { [[ $(wc -l <"$tmp/display") -ge 1 ]]; }
    wait_for 10 display_known || abort "Xvfb did not start (see $art/xvfb.log)"
    export DISPLAY=:$(head -n1 "$tmp/display")
    wait_for 10 xdpyinfo >/dev/null 2>&1 || abort "Xvfb on $DISPLAY does not answer"

    openbox --sm-disable >>"$art/openbox.log" 2>&1 &
    wm_pid=$!
    wait_for 10 wmctrl -m >/dev/null 2>&1 || abort "openbox did not start (see $art/openbox.log)"
}

# memo_shows_text <screenshot> <window-id>: the introduction memo on the first page is mostly
# white with some dark text in it.
memo_shows_text() {
    local -a geo
    geo=($(window_geometry "$2"))
    local x=$((geo[0] + PAGE_X + 232)) y=$((geo[1] + PAGE_Y + 15))
    memo_white=$(count_pixels "$1" 543 450 "$x" "$y" "$white_test")
    memo_dark=$(count_pixels "$1" 543 450 "$x" "$y" "$dark_test")
    ((memo_white > 543 * 450 * 6 / 10 && memo_dark > 50))
}
