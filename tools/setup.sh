#!/usr/bin/env bash
# Sets up a fresh Debian machine for tornelslots, builds it, then plays or runs every test.
#   tools/setup.sh play [game options]   install what is missing, build, start the game
#   tools/setup.sh test                  install what is missing, build with sanitizers, run all tests,
#                                        then the soak (ctest label "soak")
set -euo pipefail
mode=${1:-play}
[ $# -gt 0 ] && shift
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libcairo2-dev libfontconfig-dev libx11-dev
  fonts-liberation2 fonts-comic-neue xdg-utils
)
if [ "$mode" = test ]; then
  packages+=(libgtest-dev libbenchmark-dev xvfb xauth xdotool openbox clang-format python3 weston
    imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
case "$mode" in
  play)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTORNEL_TESTS=OFF -DTORNEL_BENCH=OFF
    cmake --build build -j"$jobs"
    exec ./build/tornelslots "$@"
    ;;
  test)
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTORNEL_SANITIZE=ON -DTORNEL_WERROR=ON
    cmake --build build-test -j"$jobs"
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    ctest --test-dir build-test --output-on-failure -j2 --timeout 600 -LE soak
    # The soak: 100,000 autoplay spins under the sanitizers, a few minutes on its own.
    ctest --test-dir build-test --output-on-failure -L soak
    ;;
  *)
    echo "usage: tools/setup.sh play|test" >&2
    exit 2
    ;;
esac
