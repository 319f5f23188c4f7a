#!/usr/bin/env bash
# Set-up on a Debian 12 machine, as root: installs the packages that are missing, builds,
# then starts the program (`setup.sh run`) or runs every test (`setup.sh test`).
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake ninja-build g++ pkg-config                    # build tools
    qt6-base-dev libgif-dev libjpeg62-turbo-dev         # libraries
    fonts-paratype fonts-dejavu-core                    # the window's font; lettering in fixtures
    xvfb xauth openbox xdotool wmctrl x11-utils x11-xkb-utils imagemagick  # end-to-end tests
    valgrind                                            # memory checks of the decoders
    libxcb1-dev                                         # start-up benchmark
)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

case "${1:-run}" in
run) exec build/bin/torival ;;
test) cd build && exec ctest --output-on-failure ;;
*)
    echo "usage: setup.sh [run|test]" >&2
    exit 2
    ;;
esac
