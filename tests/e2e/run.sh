#!/usr/bin/env bash
# End-to-end test of the real program on a private X server.
#
#   run.sh <path-to-torival-binary> <artifacts-dir>
#
# The program is copied into a scratch folder together with a data folder: the repository's
# cards/ plus generated stand-ins for any introduction, picture or description file the
# repository does not have yet. It is then started from another working directory, driven
# with xdotool and judged from screenshots, which stay in the artifacts folder.
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 <path-to-torival-binary> <artifacts-dir>" >&2
    exit 2
fi
binary=$(readlink -f "$1")
mkdir -p "$2"
art=$(readlink -f "$2")
repo_cards=$(readlink -f "$(dirname "$0")/../../cards")
[[ -x $binary ]] || { echo "FAIL: $binary is not an executable" >&2; exit 2; }
[[ -d $repo_cards ]] || { echo "FAIL: no data folder at $repo_cards" >&2; exit 2; }
for tool in Xvfb openbox xdotool wmctrl xdpyinfo xwininfo xprop import convert iconv; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 2; }
done

readonly TITLE="Справочник по картам Ториваль"
readonly TITLE_RE="^${TITLE}\$"
readonly CLIENT_W=800 CLIENT_H=509
# The page area's offset inside the window's client area.
readonly PAGE_X=9 PAGE_Y=32
# The picture box on the card meanings page, in page coordinates.
readonly KARTA_X=8 KARTA_Y=32 KARTA_W=329 KARTA_H=430

tmp=$(mktemp -d "${TMPDIR:-/tmp}/torival-e2e.XXXXXX")
xvfb_pid="" wm_pid="" app_pid=""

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
cleanup() {
    local rc=$?
    if [[ $finished == no ]]; then
        echo "FAIL - the test stopped on an unexpected error (exit code $rc)"
        echo "$passed passed, $((failed + 1)) failed"
    fi
    stop_pid "$app_pid"
    stop_pid "$wm_pid"
    stop_pid "$xvfb_pid"
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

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

# --- The program's folder -----------------------------------------------------------------

cp1251_crlf() { printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP1251; }

# hue_rgb <card>: a strong colour per card, hues 10 degrees apart, as "r,g,b".
hue_rgb() {
    local h=$(((($1 - 1) * 10) % 360))
    local f=$(((h % 60) * 255 / 60))
    case $((h / 60)) in
        0) echo "255,$f,0" ;;
        1) echo "$((255 - f)),255,0" ;;
        2) echo "0,255,$f" ;;
        3) echo "0,$((255 - f)),255" ;;
        4) echo "$f,0,255" ;;
        *) echo "255,0,$((255 - f))" ;;
    esac
}

make_app_folder() {
    local app=$1 n
    local -a draw=()
    mkdir -p "$app"
    cp "$binary" "$app/torival"
    cp -r "$repo_cards" "$app/cards"
    mkdir -p "$app/cards/img" "$app/cards/des"
    [[ -e $app/cards/info.txt ]] ||
        cp1251_crlf "Знакомство с системой Ториваль" "" \
            "Колода Ториваль состоит из тридцати шести карт." \
            "Каждая карта имеет своё значение, а пары и тройки карт дополняют его." \
            >"$app/cards/info.txt"
    for n in $(seq 36); do
        [[ -e $app/cards/des/$n.txt ]] ||
            cp1251_crlf "Карта $n." "" \
                "Значение карты номер $n: перемены, встречи и дорога." \
                "Строка $n для проверки вывода описания." \
                >"$app/cards/des/$n.txt"
        # A coloured card with a white disc; undithered, since dithering makes GIFs slow to write.
        [[ -e $app/cards/img/$n.gif ]] ||
            draw+=(\( -size 330x430 "xc:rgb($(hue_rgb "$n"))" -fill white -stroke black
                -strokewidth 4 -draw "circle 165,215 165,$((260 + n * 3))" +dither -colors 16
                -write "gif:$app/cards/img/$n.gif" \) +delete)
    done
    if ((${#draw[@]})); then convert "${draw[@]}" -size 1x1 xc:none null:; fi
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
activate() {
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 ||
        timeout 5 xdotool windowfocus --sync "$1" || true
}

start_program() {
    (cd "$tmp/elsewhere" && exec "$tmp/app/torival") >>"$art/program.log" 2>&1 &
    app_pid=$!
}
program_gone() { ! kill -0 "$app_pid" 2>/dev/null; }
# close_and_reap <label>: closes the window through the window manager, expects exit code 0.
close_and_reap() {
    wmctrl -c "$TITLE" || true
    if wait_for 5 program_gone; then
        local rc=0
        wait "$app_pid" || rc=$?
        app_pid=""
        check "$1: closing the window ends the program with exit code 0 (got $rc)" [ "$rc" -eq 0 ]
    else
        fail "$1: the program is still running 5 s after its window was closed"
        stop_pid "$app_pid"
        app_pid=""
    fi
}

# --- X server and window manager -------------------------------------------------------------

mkdir -p "$tmp/elsewhere" "$tmp/config" "$tmp/cache" "$tmp/run"
chmod 700 "$tmp/run"
export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_RUNTIME_DIR=$tmp/run
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
: >"$art/program.log"

# -noreset: the server must not regenerate when its last client (a probe) disconnects, or the
# next client to connect at that moment is refused.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$tmp/display" >"$art/xvfb.log" 2>&1 &
xvfb_pid=$!
# The number is complete once its line ends.
display_known() { [[ $(wc -l <"$tmp/display") -ge 1 ]]; }
wait_for 10 display_known || abort "Xvfb did not start (see $art/xvfb.log)"
export DISPLAY=:$(head -n1 "$tmp/display")
wait_for 10 xdpyinfo >/dev/null 2>&1 || abort "Xvfb on $DISPLAY does not answer"

openbox --sm-disable >"$art/openbox.log" 2>&1 &
wm_pid=$!
wait_for 10 wmctrl -m >/dev/null 2>&1 || abort "openbox did not start (see $art/openbox.log)"

russian=no
if command -v setxkbmap >/dev/null && setxkbmap -layout us,ru 2>/dev/null; then russian=yes; fi

# --- First run: a complete data folder -------------------------------------------------------

make_app_folder "$tmp/app"
start_program
wait_for 10 any_window_up || abort "no window titled \"$TITLE\" within 10 s (see $art/program.log)"
# An error box carries the same title; give one a moment to turn up before judging.
wait_for 3 main_window_up || true
sleep 0.5
shot startup.png
ids=$(titled_windows)
check "one window titled \"$TITLE\" at start, no error box (found $(wc -l <<<"$ids"))" \
    [ "$(wc -l <<<"$ids")" -eq 1 ]
win=$(head -n1 <<<"$ids")
geo=($(window_geometry "$win"))
cx=${geo[0]} cy=${geo[1]}
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
fixed_size() {
    grep -q "minimum size: ${CLIENT_W} by ${CLIENT_H}" <<<"$hints" &&
        grep -q "maximum size: ${CLIENT_W} by ${CLIENT_H}" <<<"$hints"
}
check "the window's client area is ${CLIENT_W}x${CLIENT_H} (got ${geo[2]}x${geo[3]}) and cannot be resized" \
    eval '[ "${geo[2]}x${geo[3]}" = "${CLIENT_W}x${CLIENT_H}" ] && fixed_size'
# Centred on the 1280x800 screen; the frame's decorations are allowed some play.
centred() {
    local dx=$((cx + CLIENT_W / 2 - 640)) dy=$((cy + CLIENT_H / 2 - 400))
    ((${dx#-} <= 40 && ${dy#-} <= 40))
}
check "the window is centred on the screen (client at $cx,$cy)" centred

# The introduction memo fills most of the first page and holds text: mostly white, some dark.
memo_x=$((cx + PAGE_X + 232)) memo_y=$((cy + PAGE_Y + 15))
white=$(count_pixels "$art/startup.png" 543 450 "$memo_x" "$memo_y" "$white_test")
dark=$(count_pixels "$art/startup.png" 543 450 "$memo_x" "$memo_y" "$dark_test")
check "the first page's memo shows the introduction (white $white, dark $dark pixels)" \
    eval '((white > 543 * 450 * 6 / 10 && dark > 50))'

# --- Card meanings page: pick card 3 by typing ---------------------------------------------

karta_x=$((cx + PAGE_X + KARTA_X)) karta_y=$((cy + PAGE_Y + KARTA_Y))
name_x=$((cx + PAGE_X + 208)) name_y=$((cy + PAGE_Y + 7))
desc_x=$((cx + PAGE_X + 361)) desc_y=$((cy + PAGE_Y + 40))

# check_card <card> <screenshot> <how it was picked>: the picture box, the red name and the
# description show the card.
check_card() {
    local n=$1 img=$art/$2 how=$3 stats expected dist red desc
    stats=($(region_stats "$img" $KARTA_W $KARTA_H "$karta_x" "$karta_y"))
    expected=$(picture_mean "$tmp/app/cards/img/$n.gif")
    dist=$(colour_distance "${stats[*]:0:3}" "$expected")
    check "card $n, $how: the picture box shows img/$n.gif (mean ${stats[*]:0:3} vs $expected, sd ${stats[3]})" \
        awk -v d="$dist" -v sd="${stats[3]}" 'BEGIN { exit !(d <= 24 && sd > 0.03) }'
    red=$(count_pixels "$img" 150 24 "$name_x" "$name_y" "$red_test")
    desc=$(count_pixels "$img" 415 425 "$desc_x" "$desc_y" "$dark_test")
    check "card $n, $how: its name is written in red ($red pixels) and its description shows ($desc dark pixels)" \
        eval "((red > 40 && desc > 50))"
}

activate "$win"
xdotool key --clearmodifiers ctrl+Tab
sleep 0.4
shot page1.png
# Its red caption "Название карты:" at (8,7) shows; no card name beside it and no picture yet.
caption=$(count_pixels "$art/page1.png" 150 24 "$((cx + PAGE_X + 8))" "$name_y" "$red_test")
red=$(count_pixels "$art/page1.png" 150 24 "$name_x" "$name_y" "$red_test")
pic=($(region_stats "$art/page1.png" $KARTA_W $KARTA_H "$karta_x" "$karta_y"))
check "Ctrl+Tab opens the card meanings page with no card shown yet (caption $caption, name $red red pixels, picture sd ${pic[3]})" \
    awk -v c="$caption" -v r="$red" -v sd="${pic[3]}" 'BEGIN { exit !(c > 40 && r == 0 && sd < 0.02) }'

xdotool type --delay 80 3
sleep 1
shot card3.png
check_card 3 card3.png "typed with the US layout"

# --- The same with the Russian layout active ----------------------------------------------

if [[ $russian == yes ]]; then
    setxkbmap -layout ru,us
    sleep 0.3
    layout_note="typed over card 3 with the Russian layout"
else
    layout_note="typed over card 3 (no setxkbmap, default layout)"
fi
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 80 36
sleep 1
shot card36.png
check_card 36 card36.png "$layout_note"
change=$(convert "$art/card3.png" "$art/card36.png" -crop "${KARTA_W}x${KARTA_H}+$karta_x+$karta_y" \
    +repage -compose difference -composite -format '%[fx:mean]' info:)
check "card 36, $layout_note: the picture differs from card 3's (mean difference $change)" \
    awk -v m="$change" 'BEGIN { exit !(m > 0.05) }'

close_and_reap "complete data"

# --- Second run: the introduction file is missing ------------------------------------------

rm "$tmp/app/cards/info.txt"
start_program
if wait_for 10 any_window_up; then
    ids=$(titled_windows)
    first=$(head -n1 <<<"$ids")
    size=$(window_size "$first")
    shot missing-info.png
    error_box_first() {
        local -a g
        g=($(window_geometry "$first"))
        [[ $(wc -l <<<"$ids") -eq 1 ]] && ((g[2] < CLIENT_W - 100 && g[3] < CLIENT_H - 100))
    }
    check "without info.txt a small error box ($size) appears before the main window" error_box_first
    activate "$first"
    xdotool key Return
    if wait_for 10 main_window_up; then
        sleep 0.5
        shot missing-info-after.png
        # It opens on its last page: the first page's white introduction memo is not in view.
        geo=($(window_geometry "$(one_window)"))
        white=$(count_pixels "$art/missing-info-after.png" 543 450 \
            "$((geo[0] + PAGE_X + 232))" "$((geo[1] + PAGE_Y + 15))" "$white_test")
        last_page() { main_window_up && ((white < 543 * 450 / 10)); }
        check "after the error box is dismissed, the main window opens alone, not on the first page ($white white pixels)" \
            last_page
    else
        shot missing-info-after.png
        fail "no main window within 10 s of dismissing the error box (windows: $(titled_windows | tr '\n' ' '))"
    fi
    close_and_reap "missing info.txt"
else
    fail "without info.txt no window titled \"$TITLE\" within 10 s"
fi

finish
