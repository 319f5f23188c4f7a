#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# Times the program against its aims and prints one report.
#
#   bash bench/run.sh [build-dir [baseline-build-dir]]      (default: the repository's build)
#
# With a baseline (a build of an earlier commit, with its bench programs), that build is
# measured in the same run, its start-ups alternating with the others', so that a change can
# be judged against what it changed.
#
# Builds nothing: the build directory must already hold torival, minimal_window, startup_bench
# and the bench_ programs in bin/ (configure with -DTORIVAL_BUILD_BENCH=ON; the test set-up,
# `setup.sh test`, does). Start-up is measured on a private Xvfb with no
# window manager, so that a map is reported the moment the program asks for it; the card
# view, the spread and the others are measured on the offscreen platform.
set -euo pipefail

BUILD=$(readlink -f "${1:-$(dirname "$0")/../build}")
BASELINE=${2:+$(readlink -f "$2")}
REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN=$BUILD/bin
RUNS=30
CARDS=300

for program in torival minimal_window startup_bench bench_cardsview bench_worst_picture bench_zoom \
    bench_dearest_folder bench_spread bench_tableau bench_search bench_search_page bench_journal \
    bench_journal_page bench_study \
    ${BASELINE:+$BASELINE/bin/torival $BASELINE/bin/bench_cardsview}; do
    [[ $program == /* ]] || program=$BIN/$program
    if [[ ! -x $program ]]; then
        echo "run.sh: $program is missing; build with -DTORIVAL_BUILD_BENCH=ON first" >&2
        exit 1
    fi
done

WORK=$(mktemp -d /tmp/torival-bench.XXXXXX)
XVFB_PID=
cleanup() {
    if [[ -n $XVFB_PID ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A display of our own, well away from the low numbers other sessions pick.
start_xvfb() {
    local d
    for d in $(seq 150 199); do
        [[ -e /tmp/.X$d-lock || -e /tmp/.X11-unix/X$d ]] && continue
        Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 100); do
            if [[ -S /tmp/.X11-unix/X$d ]]; then
                DISPLAY_NUMBER=$d
                return 0
            fi
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.05
        done
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    done
    echo "run.sh: could not start Xvfb" >&2
    return 1
}

# The program as it ships: the executable with the repository's data folder beside it.
lay_out_program() { # lay_out_program <executable> <folder>
    mkdir -p "$2"
    cp "$1" "$2/torival"
    cp -r "$REPO/cards" "$2/cards"
}

# Reads key=value from a results line.
field() { sed -n "s/.*\\b$1=\\([0-9.]*\\).*/\\1/p" "$2" | tail -1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# verdict VALUE OP LIMIT, OP being "<=" or "<".
verdict() {
    awk -v v="$1" -v op="$2" -v limit="$3" \
        'BEGIN { ok = op == "<" ? v + 0 < limit + 0 : v + 0 <= limit + 0; print ok ? "met" : "MISSED" }'
}

start_xvfb
lay_out_program "$BIN/torival" "$WORK/app"
if [[ -n $BASELINE ]]; then lay_out_program "$BASELINE/bin/torival" "$WORK/baseline"; fi
export DISPLAY=:$DISPLAY_NUMBER
# The platform is chosen by each program: xcb for start-up, offscreen for the card view.
unset QT_QPA_PLATFORM
# Qt wants a private runtime folder, as a desktop session gives it.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# Both in one go: their runs alternate, so that other work on the machine weighs on both.
"$BIN/startup_bench" "$RUNS" "$WORK/app/torival" "$BIN/minimal_window" \
    ${BASELINE:+"$WORK/baseline/torival"} >"$WORK/startup.txt"
awk '/^program: /{ block++ } block == 1' "$WORK/startup.txt" >"$WORK/startup_torival.txt"
awk '/^program: /{ block++ } block == 2' "$WORK/startup.txt" >"$WORK/startup_minimal.txt"
awk '/^program: /{ block++ } block == 3' "$WORK/startup.txt" >"$WORK/startup_baseline.txt"
# The card view and the zoom run on the tests' large offscreen screen, which holds the window at
# any zoom with room to spare.
LARGE_SCREEN="offscreen:configfile=$REPO/tests/zoom-screen.json"
cardsview() { # cardsview <bench_cardsview> <output> [option...]
    QT_QPA_PLATFORM=$LARGE_SCREEN "$1" "$CARDS" "${@:3}" >"$2" 2>"$WORK/cardsview.err" || {
        cat "$WORK/cardsview.err" >&2
        exit 1
    }
}
cardsview "$BIN/bench_cardsview" "$WORK/cardsview.txt"
"$BIN/bench_worst_picture" >"$WORK/worst.txt" 2>/dev/null
cardsview "$BIN/bench_cardsview" "$WORK/cardsview200.txt" --zoom 2
QT_QPA_PLATFORM=$LARGE_SCREEN "$BIN/bench_zoom" >"$WORK/zoom.txt" 2>"$WORK/zoom.err" ||
    { cat "$WORK/zoom.err" >&2; exit 1; }
QT_QPA_PLATFORM=$LARGE_SCREEN "$BIN/bench_dearest_folder" >"$WORK/dearest.txt" 2>"$WORK/dearest.err" ||
    { cat "$WORK/dearest.err" >&2; exit 1; }
# Every page of pictures showing the dearest and the search open over its dearest texts, at
# 175 %: a process of its own, so that its peak is its own.
QT_QPA_PLATFORM=$LARGE_SCREEN "$BIN/bench_dearest_folder" --every-picture >"$WORK/dearest_pictures.txt" \
    2>"$WORK/dearest_pictures.err" || { cat "$WORK/dearest_pictures.err" >&2; exit 1; }
QT_QPA_PLATFORM=$LARGE_SCREEN "$BIN/bench_spread" >"$WORK/spread.txt" 2>"$WORK/spread.err" ||
    { cat "$WORK/spread.err" >&2; exit 1; }
QT_QPA_PLATFORM=$LARGE_SCREEN "$BIN/bench_tableau" >"$WORK/tableau.txt" 2>"$WORK/tableau.err" ||
    { cat "$WORK/tableau.err" >&2; exit 1; }
"$BIN/bench_search" >"$WORK/search.txt" 2>"$WORK/search.err" || { cat "$WORK/search.err" >&2; exit 1; }
"$BIN/bench_journal" >"$WORK/journal.txt" 2>"$WORK/journal.err" || { cat "$WORK/journal.err" >&2; exit 1; }
QT_QPA_PLATFORM=$LARGE_SCREEN "$BIN/bench_journal_page" >"$WORK/journal_page.txt" \
    2>"$WORK/journal_page.err" || { cat "$WORK/journal_page.err" >&2; exit 1; }
QT_QPA_PLATFORM=$LARGE_SCREEN "$BIN/bench_study" >"$WORK/study.txt" 2>"$WORK/study.err" ||
    { cat "$WORK/study.err" >&2; exit 1; }
QT_QPA_PLATFORM=$LARGE_SCREEN "$BIN/bench_search_page" >"$WORK/search_page.txt" 2>"$WORK/search_page.err" ||
    { cat "$WORK/search_page.err" >&2; exit 1; }
if [[ -n $BASELINE ]]; then
    # Turn and turn about, twice, so that a drift of the machine weighs on both alike.
    cardsview "$BASELINE/bin/bench_cardsview" "$WORK/cardsview_baseline.txt"
    cardsview "$BIN/bench_cardsview" "$WORK/cardsview2.txt"
    cardsview "$BASELINE/bin/bench_cardsview" "$WORK/cardsview_baseline2.txt"
fi

window=$(sed -n 's/^window: //p' "$WORK/startup_torival.txt")
t_min=$(field min_ms "$WORK/startup_torival.txt")
t_med=$(field median_ms "$WORK/startup_torival.txt")
t_p90=$(field p90_ms "$WORK/startup_torival.txt")
m_min=$(field min_ms "$WORK/startup_minimal.txt")
m_med=$(field median_ms "$WORK/startup_minimal.txt")
m_p90=$(field p90_ms "$WORK/startup_minimal.txt")
a_med=$(field cardsview_median_us "$WORK/cardsview.txt")
a_p90=$(field cardsview_p90_us "$WORK/cardsview.txt")
b_med=$(field bare_median_us "$WORK/cardsview.txt")
b_p90=$(field bare_p90_us "$WORK/cardsview.txt")

# An error box would map first and carry the program's title as well; its kind gives it away.
if [[ $window != *type=_NET_WM_WINDOW_TYPE_NORMAL* ]]; then
    echo "run.sh: torival's first window is not its main window: $window" >&2
    exit 1
fi

start_ratio=$(ratio "$t_med" "$m_med")
view_ratio=$(ratio "$a_med" "$b_med")

echo "Ториваль: bench report"
echo "date:   $(date '+%Y-%m-%d %H:%M:%S %z')"
echo "nproc:  $(nproc)"
echo "load:   $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min)"
echo "build:  $BUILD"
echo "X:      Xvfb :$DISPLAY_NUMBER, no window manager"
echo
printf '%-34s %14s %14s %8s  %-14s %s\n' "" "program" "floor" "ratio" "aim" "verdict"
printf '%-34s %14s %14s %8s  %-14s %s\n' "start-up, min (ms)" "$t_min" "$m_min" "$(ratio "$t_min" "$m_min")" "" ""
printf '%-34s %14s %14s %8s  %-14s %s\n' "start-up, median (ms)" "$t_med" "$m_med" "$start_ratio" "<= 1.15x" "$(verdict "$start_ratio" "<=" 1.15)"
printf '%-34s %14s %14s %8s  %-14s %s\n' "start-up, p90 (ms)" "$t_p90" "$m_p90" "$(ratio "$t_p90" "$m_p90")" "" ""
printf '%-34s %14s %14s %8s  %-14s %s\n' "card view, median (us)" "$a_med" "$b_med" "$view_ratio" "<= 1.5x" "$(verdict "$view_ratio" "<=" 1.5)"
printf '%-34s %14s %14s %8s  %-14s %s\n' "card view, p90 (us)" "$a_p90" "$b_p90" "$(ratio "$a_p90" "$b_p90")" "" ""
printf '%-34s %14s %14s %8s  %-14s %s\n' "card view, median, absolute (us)" "$a_med" "" "" "< 2000 us" "$(verdict "$a_med" "<" 2000)"
z_med=$(field cardsview_median_us "$WORK/cardsview200.txt")
zb_med=$(field bare_median_us "$WORK/cardsview200.txt")
z_ratio=$(ratio "$z_med" "$zb_med")
printf '%-34s %14s %14s %8s  %-14s %s\n' "card view at 200 %, median (us)" "$z_med" "$zb_med" "$z_ratio" "<= 2x" "$(verdict "$z_ratio" "<=" 2)"
zoom_max=$(field zoom_max_ms "$WORK/zoom.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "change of zoom, max (ms)" "$zoom_max" "" "" "< 50 ms" "$(verdict "$zoom_max" "<" 50)"
w_max=$(field worst_picture_max_ms "$WORK/worst.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "dearest picture, max (ms)" "$w_max" "" "" "< 125 ms" "$(verdict "$w_max" "<" 125)"
s_med=$(field spread_deal_median_ms "$WORK/spread.txt")
sf_med=$(field spread_deal_floor_median_ms "$WORK/spread.txt")
s_p90=$(field spread_deal_p90_ms "$WORK/spread.txt")
sf_p90=$(field spread_deal_floor_p90_ms "$WORK/spread.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "spread, deal of nine, median (ms)" "$s_med" "$sf_med" "$(ratio "$s_med" "$sf_med")" "< 40 ms" "$(verdict "$s_med" "<" 40)"
printf '%-34s %14s %14s %8s  %-14s %s\n' "spread, deal of nine, p90 (ms)" "$s_p90" "$sf_p90" "$(ratio "$s_p90" "$sf_p90")" "" ""
l_med=$(field spread_lay_median_ms "$WORK/spread.txt")
lf_med=$(field spread_lay_floor_median_ms "$WORK/spread.txt")
l_p90=$(field spread_lay_p90_ms "$WORK/spread.txt")
lf_p90=$(field spread_lay_floor_p90_ms "$WORK/spread.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "spread, 9th card laid, median (ms)" "$l_med" "$lf_med" "$(ratio "$l_med" "$lf_med")" "< 40 ms" "$(verdict "$l_med" "<" 40)"
printf '%-34s %14s %14s %8s  %-14s %s\n' "spread, 9th card laid, p90 (ms)" "$l_p90" "$lf_p90" "$(ratio "$l_p90" "$lf_p90")" "" ""
for layout in 9x4 8x4; do
    name=$([[ $layout == 9x4 ]] && echo "tableau 9x4" || echo "tableau 8x4+4")
    t_deal=$(field "tableau_deal_median_${layout}_ms" "$WORK/tableau.txt")
    t_floor=$(field "tableau_deal_floor_median_${layout}_ms" "$WORK/tableau.txt")
    t_dmax=$(field "tableau_deal_max_${layout}_ms" "$WORK/tableau.txt")
    t_fmax=$(field "tableau_deal_floor_max_${layout}_ms" "$WORK/tableau.txt")
    printf '%-34s %14s %14s %8s  %-14s %s\n' "$name, deal, median (ms)" "$t_deal" "$t_floor" "$(ratio "$t_deal" "$t_floor")" "< 60 ms" "$(verdict "$t_deal" "<" 60)"
    printf '%-34s %14s %14s %8s  %-14s %s\n' "$name, deal, max (ms)" "$t_dmax" "$t_fmax" "$(ratio "$t_dmax" "$t_fmax")" "" ""
    t_click=$(field "tableau_click_median_${layout}_ms" "$WORK/tableau.txt")
    t_cmax=$(field "tableau_click_max_${layout}_ms" "$WORK/tableau.txt")
    printf '%-34s %14s %14s %8s  %-14s %s\n' "$name, click, median (ms)" "$t_click" "" "" "< 16 ms" "$(verdict "$t_click" "<" 16)"
    printf '%-34s %14s %14s %8s  %-14s %s\n' "$name, click, max (ms)" "$t_cmax" "" "" "" ""
    t_key=$(field "tableau_key_median_${layout}_ms" "$WORK/tableau.txt")
    t_kmax=$(field "tableau_key_max_${layout}_ms" "$WORK/tableau.txt")
    printf '%-34s %14s %14s %8s  %-14s %s\n' "$name, arrow, median (ms)" "$t_key" "" "" "< 16 ms" "$(verdict "$t_key" "<" 16)"
    printf '%-34s %14s %14s %8s  %-14s %s\n' "$name, arrow, max (ms)" "$t_kmax" "" "" "" ""
done
d_max=$(field dearest_action_max_ms "$WORK/dearest.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "dearest folder, any action, max (ms)" "$d_max" "" "" "< 500 ms" "$(verdict "$d_max" "<" 500)"
d_tdeal=$(field dearest_tableau_deal_max_ms "$WORK/dearest.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "dearest, tableau deal, max (ms)" "$d_tdeal" "" "" "<= 500 ms" "$(verdict "$d_tdeal" "<=" 500)"
d_tclick=$(field dearest_tableau_click_max_ms "$WORK/dearest.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "dearest, tableau click, max (ms)" "$d_tclick" "" "" "<= 500 ms" "$(verdict "$d_tclick" "<=" 500)"
d_peak=$(field dearest_peak_mb "$WORK/dearest.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "dearest folder, peak memory (MB)" "$d_peak" "" "" "< 100 MB" "$(verdict "$d_peak" "<" 100)"
dp_peak=$(field dearest_pictures_peak_mb "$WORK/dearest_pictures.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "every picture + search, peak (MB)" "$dp_peak" "" "" "< 100 MB" "$(verdict "$dp_peak" "<" 100)"
q_build=$(field search_build_median_ms "$WORK/search.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "search, texts indexed, median (ms)" "$q_build" "" "" "< 30 ms" "$(verdict "$q_build" "<" 30)"
q_find=$(field search_query_median_max_ms "$WORK/search.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "search, slowest query, median (ms)" "$q_find" "" "" "< 5 ms" "$(verdict "$q_find" "<" 5)"
q_dear=$(field search_dearest_median_max_ms "$WORK/search.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "search, dearest, median (ms)" "$q_dear" "" "" "< 500 ms" "$(verdict "$q_dear" "<" 500)"
q_paste=$(field search_pasted_median_max_ms "$WORK/search.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "search, a page pasted, median (ms)" "$q_paste" "" "" "< 5 ms" "$(verdict "$q_paste" "<" 5)"
q_dpaste=$(field search_dearest_pasted_median_max_ms "$WORK/search.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "search, pasted, dearest (ms)" "$q_dpaste" "" "" "< 500 ms" "$(verdict "$q_dpaste" "<" 500)"
p_open=$(field search_page_open_median_ms "$WORK/search_page.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "search page opened, median (ms)" "$p_open" "" "" "< 30 ms" "$(verdict "$p_open" "<" 30)"
p_key=$(field search_page_key_median_max_ms "$WORK/search_page.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "search page, slowest key (ms)" "$p_key" "" "" "< 5 ms" "$(verdict "$p_key" "<" 5)"
p_paste=$(field search_page_paste_median_max_ms "$WORK/search_page.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "search page, slowest paste (ms)" "$p_paste" "" "" "< 5 ms" "$(verdict "$p_paste" "<" 5)"
j_save=$(field journal_save_median_ms "$WORK/journal.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "journal, a save, median (ms)" "$j_save" "" "" "< 20 ms" "$(verdict "$j_save" "<" 20)"
j_open=$(field journal_open_median_ms "$WORK/journal.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "journal, 10,000 read, median (ms)" "$j_open" "" "" "< 50 ms" "$(verdict "$j_open" "<" 50)"
j_find=$(field journal_find_median_ms "$WORK/journal.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "journal, filter query, median (ms)" "$j_find" "" "" "< 5 ms" "$(verdict "$j_find" "<" 5)"
j_year=$(field journal_year_median_ms "$WORK/journal.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "journal, a year's cards, median (ms)" "$j_year" "" "" "< 30 ms" "$(verdict "$j_year" "<" 30)"
jp_closed=$(field journal_page_closed_at_start "$WORK/journal_page.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "journal at start-up" "$([[ $jp_closed == 1 ]] && echo closed || echo opened)" "" "" "not opened" "$([[ $jp_closed == 1 ]] && echo met || echo MISSED)"
jp_open=$(field journal_page_open_median_ms "$WORK/journal_page.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "journal page opened, median (ms)" "$jp_open" "" "" "< 50 ms" "$(verdict "$jp_open" "<" 50)"
jp_first=$(field journal_page_first_open_ms "$WORK/journal_page.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "journal page, first opening (ms)" "$jp_first" "" "" "(reported)" ""
jp_key=$(field journal_page_key_median_max_ms "$WORK/journal_page.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "journal page, slowest key (ms)" "$jp_key" "" "" "< 5 ms" "$(verdict "$jp_key" "<" 5)"
jp_clear=$(field journal_page_clear_median_ms "$WORK/journal_page.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "journal page, key to empty (ms)" "$jp_clear" "" "" "(reported)" ""
jp_year=$(field journal_page_year_median_ms "$WORK/journal_page.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "journal page, year's chart (ms)" "$jp_year" "" "" "< 30 ms" "$(verdict "$jp_year" "<" 30)"
jp_save=$(field journal_page_save_median_ms "$WORK/journal_page.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "spread page, save to journal (ms)" "$jp_save" "" "" "< 20 ms" "$(verdict "$jp_save" "<" 20)"
st_closed=$(field study_closed_at_start "$WORK/study.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "study at start-up" "$([[ $st_closed == 1 ]] && echo closed || echo opened)" "" "" "not opened" "$([[ $st_closed == 1 ]] && echo met || echo MISSED)"
st_open=$(field study_open_median_ms "$WORK/study.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "study page opened, median (ms)" "$st_open" "" "" "< 100 ms" "$(verdict "$st_open" "<" 100)"
st_first=$(field study_first_open_ms "$WORK/study.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "study page, first opening (ms)" "$st_first" "" "" "(reported)" ""
st_next=$(field study_next_median_max_ms "$WORK/study.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "study, next question, slowest (ms)" "$st_next" "" "" "< 16 ms" "$(verdict "$st_next" "<" 16)"
st_charts=$(field study_charts_median_ms "$WORK/study.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "study, a topic ticked, charts (ms)" "$st_charts" "" "" "< 30 ms" "$(verdict "$st_charts" "<" 30)"
st_answer=$(field study_answer_median_ms "$WORK/study.txt")
printf '%-34s %14s %14s %8s  %-14s %s\n' "study, an answer by key (ms)" "$st_answer" "" "" "< 16 ms" "$(verdict "$st_answer" "<" 16)"
echo
echo "start-up: $RUNS runs each, alternating, after one uncounted warm-up; launch to first map"
echo "  of a top-level window; program = torival with its data folder beside it, floor ="
echo "  minimal_window."
echo "  torival's window: $window"
echo "card view: program = cardsview(n) + one paint of what changed, floor = bare"
echo "  PictureLoader::load + TextFile::read, $CARDS cards."
echo "search: the texts gathered and indexed as the search page does when it opens, over the"
echo "  shipped folder and the dearest the bounds admit; each query over all texts; a page of"
echo "  thousands of words pasted, of which the search takes its first 50."
echo "every picture + search: the card, pair, triad and spread pages and the big tableau showing"
echo "  the dearest pictures and the search page opened over the dearest texts, at 175 %, in one"
echo "  process. The dearest folder's peak counts the big tableau's 36 dearest pictures as well."
echo "search page: opened from the card page (gathered, indexed, the query run, one paint);"
echo "  a key typed into its field (the query run, the list refilled, one paint), median of"
echo "  each query, the slowest query's shown."
echo "journal page: over a journal of 10,000 readings; opened from the card page (read,"
echo "  indexed, the list filled, the chart drawn, one paint); a key typed into its filter (the"
echo "  list refilled, one paint), median of each query, the slowest query's shown, and the"
echo "  last letter taken back (all listed again) reported; «Этот год» chosen for the chart;"
echo "  «В дневник» on the spread page, new or updated, the slower shown. The journal must not"
echo "  be opened at start-up."
echo "study: over a log of 100,000 answers given over four years to the program's questions of"
echo "  every topic; the page brought to the front from the card page with an answer given"
echo "  meanwhile by another copy (every state read again, the 30 days counted, both charts"
echo "  drawn, one paint); in a sitting of each topic, «Дальше» with Enter (the next question,"
echo "  its pictures and four answers, one paint), the slowest topic's median shown; «Пары»"
echo "  ticked or unticked with every topic ticked (recounted, both charts, one paint); a key"
echo "  1-4 answering (kept in the database, synced, the outcome shown, one paint). The"
echo "  journal must not be opened at start-up."
echo "spread: program = a press (a deal on a square; Enter laying a ninth card on eight) and"
echo "  one paint, floor = the same nine cards' PictureLoader::loadAll + TextFile::read."
echo "tableau: in each layout, program = «Разложить» (the whole deck dealt, its reading built"
echo "  and set, the picked place read again) and one paint, floor = the same 36 cards'"
echo "  PictureLoader::loadAll + TableauReading::build reading each description once; a mouse"
echo "  click on a place's picture and an arrow key moving the pick, each with one paint."
echo
echo "--- bench_cardsview ---"
cat "$WORK/cardsview.txt"
echo
echo "--- bench_cardsview at 200 % ---"
cat "$WORK/cardsview200.txt"
echo
echo "--- bench_zoom ---"
cat "$WORK/zoom.txt"
echo
echo "--- bench_worst_picture ---"
cat "$WORK/worst.txt"
echo
echo "--- bench_dearest_folder ---"
cat "$WORK/dearest.txt"
echo
echo "--- bench_dearest_folder --every-picture ---"
cat "$WORK/dearest_pictures.txt"
echo
echo "--- bench_spread ---"
cat "$WORK/spread.txt"
echo
echo "--- bench_tableau ---"
cat "$WORK/tableau.txt"
echo
echo "--- bench_search ---"
cat "$WORK/search.txt"
echo
echo "--- bench_search_page ---"
cat "$WORK/search_page.txt"
echo
echo "--- bench_journal ---"
cat "$WORK/journal.txt"
echo
echo "--- bench_journal_page ---"
cat "$WORK/journal_page.txt"
echo
echo "--- bench_study ---"
cat "$WORK/study.txt"

if [[ -n $BASELINE ]]; then
    mean2() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (a + b) / 2 }'; }
    o_med=$(field median_ms "$WORK/startup_baseline.txt")
    c1=$(field cardsview_median_us "$WORK/cardsview2.txt")
    c_med=$(mean2 "$a_med" "$c1")
    d0=$(field cardsview_median_us "$WORK/cardsview_baseline.txt")
    d1=$(field cardsview_median_us "$WORK/cardsview_baseline2.txt")
    d_med=$(mean2 "$d0" "$d1")
    echo
    echo "--- against the baseline $BASELINE ---"
    printf '%-34s %14s %14s %8s\n' "" "program" "baseline" "ratio"
    printf '%-34s %14s %14s %8s\n' "start-up, median (ms)" "$t_med" "$o_med" "$(ratio "$t_med" "$o_med")"
    printf '%-34s %14s %14s %8s\n' "card view, median (us), 2 runs" "$c_med" "$d_med" "$(ratio "$c_med" "$d_med")"
    echo "  (card view: $a_med and $c1 us for the program, $d0 and $d1 us for the baseline)"
fi
