#!/usr/bin/env bash
# Makes what a Windows build of the project needs, once, and prints the prefix of Qt for Windows
# as its last line:
# - Debian's mingw-w64 cross compilers and Wine (installed with apt-get, as root or through sudo);
# - Qt 6 for Windows x86-64 (Core, Gui, Widgets, Test; the windows and offscreen platforms and
#   the Windows styles; Qt's bundled zlib, libpng, FreeType and HarfBuzz), built from Debian's
#   own qt6-base source (the same version as the host's Qt tools, which the build uses) into
#   $DUOFLIP_WINDOWS_CACHE (default ~/.cache/duoflip-windows), and reused while it is there
#   and complete: about an hour on two busy cores, half of it on idle ones;
# - a Wine prefix of the project's own beside it, for the tests.
# A project then configures with Qt's toolchain file:
#   cmake -DCMAKE_TOOLCHAIN_FILE="$(scripts/setup-windows.sh | tail -n1)/lib/cmake/Qt6/qt.toolchain.cmake"
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"   # the host's Qt tools, CMake and Ninja

packages=(g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev perl xz-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup-windows: installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >/dev/null || echo "setup-windows: apt-get update failed; trying the cached package lists" >&2
  "${as_root[@]}" apt-get install -o DPkg::Lock::Timeout=600 -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools | sed 's/[+~-].*//')
cache=${DUOFLIP_WINDOWS_CACHE:-${HOME}/.cache/duoflip-windows}
prefix=$cache/qt-$qt_version-win64
# What the prefix was built with: a prefix whose stamp says otherwise (or that has none, an
# interrupted build) is built again.
features=(-no-feature-tabletevent -no-opengl -no-dbus -no-feature-vulkan -no-feature-sql
          -no-feature-network -no-feature-printsupport -no-feature-concurrent -no-feature-xml
          -qt-zlib -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
          -nomake examples -nomake tests)
toolchain=$here/cmake/mingw-w64-x86_64.cmake
stamp_text="qt6-base $qt_version ${features[*]} $(sha256sum <"$toolchain" | cut -c1-16)"

if [ "$(cat "$prefix/.complete" 2>/dev/null)" != "$stamp_text" ]; then
  echo "setup-windows: building Qt $qt_version for Windows into $prefix (once; about an hour)" >&2
  rm -rf "$prefix" "$cache/src"
  mkdir -p "$cache/src" "$prefix/share"
  # The toolchain lives in the prefix, where Qt's toolchain file will load it from.
  cp "$toolchain" "$prefix/share/"
  sources=/etc/apt/sources.list.d/duoflip-qt6-source.sources
  if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    # Debian's source lines, beside the binary ones this machine has.
    uri=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "${uri:-http://deb.debian.org/debian}" | "${as_root[@]}" tee "$sources" >/dev/null
    "${as_root[@]}" apt-get update -qq >/dev/null
  fi
  (cd "$cache/src" && apt-get source -qq "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)" >source.log 2>&1) \
    || { tail -n 20 "$cache/src/source.log" >&2; exit 1; }
  src=$(find "$cache/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
  mkdir -p "$cache/src/build"
  (
    cd "$cache/src/build"
    "$src/configure" -prefix "$prefix" -release -xplatform win32-g++ -qt-host-path /usr \
      "${features[@]}" -- -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$prefix/share/$(basename "$toolchain")" \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$cache/src/configure.log" 2>&1 \
      || { tail -n 40 "$cache/src/configure.log" >&2; exit 1; }
    cmake --build . --parallel "$(nproc)" >"$cache/src/build.log" 2>&1 \
      || { grep -m 20 -B2 -A10 'error' "$cache/src/build.log" >&2; exit 1; }
    cmake --install . >/dev/null
  )
  rm -rf "$cache/src"
  printf '%s' "$stamp_text" >"$prefix/.complete"
fi

# The project's own Wine prefix: made once, without the .NET and HTML engines Wine would offer
# to download, and without a display.
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 300 wineboot --init >/dev/null 2>&1 || true
  timeout 60 wineserver --wait || true
  [ -f "$WINEPREFIX/system.reg" ] || { echo "setup-windows: wineboot made no prefix in $WINEPREFIX" >&2; exit 1; }
fi
echo "$prefix"
