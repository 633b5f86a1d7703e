#!/usr/bin/env bash
# Installs the Debian packages the game needs (when missing) and builds the
# game, its tools and the data tree into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths below the checkout hash alike in every clone, so ccache serves a fresh one.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

packages=(
  build-essential cmake pkg-config python3 ccache
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libfontconfig-dev libfreetype-dev libjpeg-dev
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
  clang libclang-rt-dev  # the fuzz tree: clang with libFuzzer and the sanitizer runtimes
  fonts-dejavu-core fonts-dejavu-extra
  dpkg-dev file  # cpack -G DEB: dpkg-shlibdeps finds the package's library dependencies
  xvfb xdotool imagemagick  # the test that plays in a real window
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if ((EUID != 0)); then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# build_tree DIR [cmake options...]
build_tree() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

if [[ "${1:-}" != "--deps-only" ]]; then
  build_tree build
fi
