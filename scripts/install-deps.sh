#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; installs only what is missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config make
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libspdlog-dev libcli11-dev libglm-dev libtweeny-dev libsystemd-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-quicksand
  xvfb xdotool imagemagick python3 dbus-daemon
)
# make fuzz only: clang with libFuzzer.
[ "${1:-}" = "--fuzz" ] && packages=(clang libclang-rt-dev)
# tools/sound/generate.py only: the synthesiser's encoder, the score renderer and its sound font; sox
# turns what the disk audio driver wrote into a WAV, levels and a spectrogram.
[ "${1:-}" = "--sound" ] && packages=(vorbis-tools fluidsynth fluid-soundfont-gm sox)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "install-deps: installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  echo "install-deps: run as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -qq || ! "${sudo[@]}" apt-get install -y -qq "${missing[@]}"; then
  echo "install-deps: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
