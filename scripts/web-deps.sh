#!/usr/bin/env bash
# Installs what the browser build needs from the package archive (emscripten, Chromium for the browser test)
# and builds the game's native libraries for WebAssembly from the archive's own source packages, into a
# cache outside the work tree: one folder per library and version, built once per machine.
# Prints the CMake prefix path of the built libraries as its last line.
set -euo pipefail

cache="${FINBLADE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/finblade-web}"
jobs="${JOBS:-$(nproc)}"
log() { echo "web-deps: $*" >&2; }
fail() { log "$*"; exit 1; }

if [ "$(id -u)" -eq 0 ]; then sudo=(); elif command -v sudo >/dev/null 2>&1; then sudo=(sudo); else sudo=(false); fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq)

# --- packages -----------------------------------------------------------------------------------------
packages=(emscripten dpkg-dev tcl cmake ninja-build chromium nlohmann-json3-dev libspdlog-dev libfmt-dev
  libcli11-dev libglm-dev libtweeny-dev googletest librsvg2-bin)
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
updated=false
if [ ${#missing[@]} -gt 0 ]; then
  log "installing ${missing[*]}"
  "${apt[@]}" update && updated=true
  "${apt[@]}" install "${missing[@]}" || fail "apt-get could not install: ${missing[*]}"
fi

# The archive's source packages of this very release: a deb-src entry for each deb entry of Debian's archive.
sources=/etc/apt/sources.list.d/finblade-web-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  log "adding the archive's source entries ($sources)"
  . /etc/os-release
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$VERSION_CODENAME" "$VERSION_CODENAME" | "${sudo[@]}" tee "$sources" >/dev/null
  "${apt[@]}" update && updated=true
fi

# --- libraries ----------------------------------------------------------------------------------------
emver=$(dpkg-query -W -f='${Version}' emscripten)
root="$cache/emscripten-$emver"
mkdir -p "$root"
export EM_CACHE=/usr/share/emscripten/cache # the archive's prebuilt system libraries

srcversion() {
  local v
  v=$(apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)
  if [ -z "$v" ] && [ "$updated" = false ]; then "${apt[@]}" update >&2 && updated=true; v=$(srcversion "$1"); fi
  [ -n "$v" ] || fail "no source package $1 in the archive (is a deb-src entry missing?)"
  echo "$v"
}

# fetch PKG DIR: the unpacked, patched source package in DIR/src.
fetch() {
  local work="$2/fetch"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get source -qq "$1" >&2) || fail "apt-get source $1 failed"
  mv "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)" "$2/src"
  rm -rf "$work"
}

cmake_lib() { # DIR [cmake options...]
  local dir=$1
  shift
  emcmake cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dir/prefix" \
    -DCMAKE_PREFIX_PATH="$prefixes" -DCMAKE_FIND_ROOT_PATH="$prefixes" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$dir/build" -j "$jobs" >&2
  cmake --install "$dir/build" >&2
}

prefixes=""
# build NAME SOURCE-PACKAGE KEY-SUFFIX: builds once per version into $root/NAME-VERSION.
build() {
  local name=$1 pkg=$2 ver dir
  ver=$(srcversion "$pkg")
  dir="$root/$name-$ver$3"
  if [ ! -f "$dir/done" ]; then
    log "building $name $ver for the browser in $dir"
    rm -rf "$dir" && mkdir -p "$dir"
    fetch "$pkg" "$dir"
    "build_$name" "$dir"
    touch "$dir/done"
  fi
  prefixes="${prefixes:+$prefixes;}$dir/prefix"
}

build_sdl2() {
  cmake_lib "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}
build_freetype() {
  cmake_lib "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
}
build_sdl2_image() { # SVG and PNG through the library's own decoders, nothing else
  cmake_lib "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
}
build_sdl2_ttf() {
  cmake_lib "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}
build_sdl2_mixer() { # the game's sounds are Ogg Vorbis and WAV: the library's own decoders
  cmake_lib "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_SAMPLES=OFF
}
build_box2d() {
  cmake_lib "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
# The single-file form, made from the source tree as the package makes it. Without write-ahead log: in the
# browser the files sit in memory and go to IndexedDB whole, and a log of megabytes would be sent again at
# every write; a rollback journal keeps the one file the store writes small.
build_sqlite() {
  (cd "$1/src" && ./configure --quiet >&2 && make -s sqlite3.c >&2) || fail "sqlite3.c could not be made"
  mkdir -p "$1/prefix/include" "$1/prefix/lib"
  emcc -O2 -c "$1/src/sqlite3.c" -o "$1/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_WAL
  emar rcs "$1/prefix/lib/libsqlite3.a" "$1/sqlite3.o"
  cp "$1/src/sqlite3.h" "$1/src/sqlite3ext.h" "$1/prefix/include/"
}
build_googletest() { # the archive's googletest sources, for the unit suites under node
  cp -r /usr/src/googletest/. "$1/src/"
  cmake_lib "$1" -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=ON
}

build sdl2 libsdl2 ""
build freetype freetype ""
sdlver=$(srcversion libsdl2)
build sdl2_image libsdl2-image "+sdl2-$sdlver"
build sdl2_ttf libsdl2-ttf "+sdl2-$sdlver+freetype-$(srcversion freetype)"
build sdl2_mixer libsdl2-mixer "+sdl2-$sdlver"
build box2d box2d ""
build sqlite sqlite3 "+nowal"

# googletest comes as sources inside a binary package, not as a source package.
gtver=$(dpkg-query -W -f='${Version}' googletest)
gtdir="$root/googletest-$gtver"
if [ ! -f "$gtdir/done" ]; then
  log "building googletest $gtver for the browser in $gtdir"
  rm -rf "$gtdir" && mkdir -p "$gtdir/src"
  build_googletest "$gtdir"
  touch "$gtdir/done"
fi
prefixes="$prefixes;$gtdir/prefix"
echo "$prefixes"
