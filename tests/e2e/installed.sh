#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The program as a user gets it: installed into a prefix, or built into a Debian package and
# unpacked. Checks the installed tree, then starts the installed program through its link in
# bin/ from another working directory on a private X server: it must find its data folder
# through the links and open its window with no error box and the introduction shown.
#
#   installed.sh install <build-dir> <artifacts-dir>    cmake --install into a scratch prefix
#   installed.sh deb <build-dir> <artifacts-dir>        cpack -G DEB, lintian, dpkg-deb -x
set -euo pipefail

if [[ $# -ne 3 || ($1 != install && $1 != deb) ]]; then
    echo "usage: $0 install|deb <build-dir> <artifacts-dir>" >&2
    exit 2
fi
mode=$1
build=$(readlink -f "$2")
source "$(dirname "$0")/lib.sh"
if [[ $mode == deb ]]; then
    e2e_start "$3" xprop cpack lintian dpkg-deb
else
    e2e_start "$3" xprop
fi

readonly APP_ID=org.torival.Torival

# --- The installed tree ------------------------------------------------------------------------

if [[ $mode == install ]]; then
    prefix=$tmp/prefix
    cmake --install "$build" --prefix "$prefix" >"$art/install.log" 2>&1 ||
        abort "cmake --install failed (see $art/install.log)"
else
    cpack -G DEB -B "$tmp/package" --config "$build/CPackConfig.cmake" >"$art/cpack.log" 2>&1 ||
        abort "cpack -G DEB failed (see $art/cpack.log)"
    deb=$(find "$tmp/package" -maxdepth 1 -name '*.deb' | head -n1)
    [[ -n $deb ]] || abort "cpack made no .deb (see $art/cpack.log)"
    cp "$deb" "$art/"
    dpkg-deb --info "$deb" >"$art/package-info.txt"
    dpkg-deb --contents "$deb" >"$art/package-contents.txt"

    depends=$(dpkg-deb --field "$deb" Depends)
    missing_deps=()
    for dep in libqt6widgets6 libgif7 libjpeg62-turbo libstemmer0d fonts-paratype; do
        grep -q "\b$dep\b" <<<"$depends" || missing_deps+=("$dep")
    done
    check "the package depends on the libraries it links and on its font (missing: ${missing_deps[*]:-none})" \
        [ ${#missing_deps[@]} -eq 0 ]
    check "the package has a section and a long description" \
        eval '[[ -n $(dpkg-deb --field "$deb" Section) && $(dpkg-deb --field "$deb" Description | wc -l) -gt 3 ]]'

    # lintian's errors fail the test; its warnings and notes are kept for reading.
    lintian --info --display-info "$deb" >"$art/lintian.txt" 2>&1 || true
    errors=$(grep -c '^E: ' "$art/lintian.txt" || true)
    check "lintian reports no error ($errors; see $art/lintian.txt)" [ "$errors" -eq 0 ]
    grep '^E: ' "$art/lintian.txt" || true

    dpkg-deb -x "$deb" "$tmp/root"
    prefix=$tmp/root/usr
fi

link_is() { [[ -L $1 && $(readlink "$1") == "$2" ]]; }
check "bin/torival is a relative link to ../lib/torival/torival" \
    link_is "$prefix/bin/torival" ../lib/torival/torival
check "lib/torival/cards is a relative link to ../../share/torival/cards" \
    link_is "$prefix/lib/torival/cards" ../../share/torival/cards
check "lib/torival/torival is the executable" \
    eval '[[ -f $prefix/lib/torival/torival && ! -L $prefix/lib/torival/torival && -x $prefix/lib/torival/torival ]]'

absent=()
for file in share/torival/cards/info.txt share/torival/cards/list.txt \
    share/torival/cards/img/1.gif share/torival/cards/img/36.gif \
    share/torival/cards/des/1.txt share/torival/cards/des/36.txt \
    share/applications/$APP_ID.desktop share/metainfo/$APP_ID.metainfo.xml \
    share/icons/hicolor/scalable/apps/$APP_ID.svg share/man/man1/torival.1.gz \
    share/doc/torival/README.md share/doc/torival/NOTICE share/doc/torival/copyright \
    share/doc/torival/LICENSES/MIT.txt share/doc/torival/LICENSES/CC-BY-4.0.txt \
    share/doc/torival/LICENSES/CC-BY-3.0.txt; do
    [[ -f $prefix/$file ]] || absent+=("$file")
done
for size in 16 24 32 48 64 128 256; do
    [[ -f $prefix/share/icons/hicolor/${size}x$size/apps/$APP_ID.png ]] ||
        absent+=("share/icons/hicolor/${size}x$size/apps/$APP_ID.png")
done
check "the data folder, desktop entry, metainfo, icons, man page and documents are installed (missing: ${absent[*]:-none})" \
    [ ${#absent[@]} -eq 0 ]
nothing_else=$(find "$prefix" -mindepth 1 -maxdepth 1 ! -name bin ! -name lib ! -name share -printf '%f ')
check "nothing is installed beside bin/, lib/ and share/ (found: ${nothing_else:-nothing})" [ -z "$nothing_else" ]

version=$(cd "$tmp/elsewhere" && "$prefix/bin/torival" --version 2>&1) || true
check "the installed program answers --version without a display ($version)" \
    eval '[[ $version =~ ^torival\ [0-9]+\.[0-9]+ ]]'

# --- The installed program's window ---------------------------------------------------------

start_program "$prefix/bin/torival"
wait_for 10 any_window_up || abort "no window titled \"$TITLE\" within 10 s (see $art/program.log)"
# An error box carries the same title; give one a moment to turn up before judging.
wait_for 3 main_window_up || true
sleep 0.5
shot installed-$mode.png
ids=$(titled_windows)
check "one window titled \"$TITLE\", no error box (found $(wc -l <<<"$ids"))" [ "$(wc -l <<<"$ids")" -eq 1 ]
win=$(head -n1 <<<"$ids")
check "the window has its size ($(window_size "$win"))" main_window_up
if memo_shows_text "$art/installed-$mode.png" "$win"; then
    pass "the introduction is shown: its data was found through the links (white $memo_white, dark $memo_dark pixels)"
else
    fail "the introduction is not shown (white $memo_white, dark $memo_dark pixels)"
fi
wm_class=$(xprop -id "$win" WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$APP_ID.desktop")
check "the window's class matches the desktop entry's StartupWMClass ($wm_class; $startup_class)" \
    eval '[[ -n $startup_class && $wm_class == *"\"$startup_class\""* ]]'
close_and_reap "installed program"

finish
