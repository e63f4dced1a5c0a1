#!/usr/bin/env bash
# The switches as a host gets them: installs the build into a fresh prefix, checks what is
# there, builds the example host against it with CMake and with pkg-config, runs it
# offscreen and checks its picture. For the shared library it then builds the host with the
# switches as a subproject, builds a Designer form through uic and QUiLoader and holds the two to
# each other, and makes the Debian packages and checks their contents; for a static one
# (DUOFLIP_STATIC) it checks that the host links what the library needs (libxcb exactly when the
# build has X11 support) through the CMake package and through pkg-config --static. Given the
# interpreter the Python module was built for, it runs the Python example against the install
# and against the unpacked Debian packages too.
#
# Usage: test_package.sh SOURCE_DIR BUILD_DIR [PYTHON]
set -euo pipefail
src=$1
build=$2
python=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() { echo "FAIL: $*" >&2; exit 1; }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
is_on() { case "${1^^}" in ON|TRUE|YES|1) return 0 ;; *) return 1 ;; esac; }
has() { grep -q "$2" <<<"$1"; }

static=false; is_on "$(cached DUOFLIP_STATIC)" && static=true
x11=false; is_on "$(cached DUOFLIP_X11)" && x11=true
echo "== install into $prefix (static: $static, X11: $x11)"
cmake --install "$build" --prefix "$prefix" >/dev/null
# lib, lib64 or lib/<multiarch>, as GNUInstallDirs chose.
found=$(find "$prefix" -name 'libDuoflip.so' -print -quit -o -name 'libDuoflip.a' -print -quit)
[ -n "$found" ] || fail "no libDuoflip.so or libDuoflip.a under $prefix"
lib=$(dirname "$found")
for f in "$prefix/include/Duoflip/Duoflip.h" "$prefix/include/Duoflip/RoundDuoflip.h" \
         "$lib/cmake/Duoflip/DuoflipConfig.cmake" "$lib/cmake/Duoflip/DuoflipConfigVersion.cmake" \
         "$lib/pkgconfig/duoflip.pc"; do
  [ -e "$f" ] || fail "missing after install: ${f#"$prefix"/}"
done
# Nothing with a generic name lies loose in include/.
loose=$(find "$prefix/include" -maxdepth 1 -type f)
[ -z "$loose" ] || fail "headers loose in include/: $loose"
pc="PKG_CONFIG_PATH=$lib/pkgconfig"
if $static; then
  [ -e "$lib/libDuoflip.a" ] || fail "missing after install: libDuoflip.a"
  private=$(env "$pc" pkg-config --print-requires-private duoflip)
  if $x11; then
    has "$private" '^xcb$' && has "$private" '^xcb-xkb$' || fail "duoflip.pc does not require xcb and xcb-xkb privately: '$private'"
  else
    [ -z "$private" ] || fail "duoflip.pc built without X11 requires '$private' privately"
  fi
else
  for f in "$lib/libDuoflip.so.1.0.0" "$lib/libDuoflip.so.1" "$prefix/bin/duoflip-demo" "$prefix/bin/duoflip-form"; do
    [ -e "$f" ] || fail "missing after install: ${f#"$prefix"/}"
  done
  soname=$(readelf -d "$lib/libDuoflip.so.1.0.0" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [ "$soname" = libDuoflip.so.1 ] || fail "SONAME is '$soname', not libDuoflip.so.1"
  # Hidden by default: the framework's internals are not exported.
  if nm -D --defined-only "$lib/libDuoflip.so.1.0.0" | grep -q ReadTextForm; then
    fail "internal symbols are exported"
  fi
  # Its own dependencies are its own: a host's pkg-config line names none of them.
  [ -z "$(env "$pc" pkg-config --print-requires-private duoflip)" ] || fail "the shared library's duoflip.pc has private requirements"
fi

# The libraries a host program needs at run time: libxcb exactly when the switches use it.
check_needed() {
  needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  has "$needed" 'libQt6Widgets' || fail "$1 does not need Qt 6 Widgets"
  if $static && $x11; then
    has "$needed" 'libxcb-xkb' || fail "$1 links the static switches without libxcb-xkb"
  elif has "$needed" 'libxcb'; then
    fail "$1 needs libxcb, which the switches do not use here"
  fi
}

check_picture() {
  /usr/bin/python3 - "$1" <<'PY'
import sys
from PIL import Image
img = Image.open(sys.argv[1]).convert("RGB")
# The on TDuoflip's body is lime under its glass (green shades), the off TRoundDuoflip's
# body fuchsia.
colours = {
    "green (the on TDuoflip's body)": lambda r, g, b: g > 200 and r < 100 and b < 100,
    "fuchsia (the off TRoundDuoflip's body)": lambda r, g, b: (r, g, b) == (255, 0, 255),
}
for name, test in colours.items():
    n = sum(1 for p in img.getdata() if test(*p))
    if n < 200:
        sys.exit(f"FAIL: the host's picture shows {n} pixels of {name}")
print("picture ok:", img.size)
PY
}

echo "== build the example host with CMake against the install"
cmake -S "$src/examples/host" -B "$work/host" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/host" >/dev/null
check_needed "$work/host/duoflip-host"
QT_QPA_PLATFORM=offscreen "$work/host/duoflip-host" --grab "$work/cmake-host.png"
check_picture "$work/cmake-host.png"

# run_python_example PYTHONPATH PICTURE: the Python example, grabbing its window.
run_python_example() {
  (cd "$work" && QT_QPA_PLATFORM=offscreen PYTHONPATH="$1" "$python" "$src/examples/python/switches.py" --grab "$2")
}

if [ -n "$python" ]; then
  echo "== the Python module from the install"
  module=$(find "$prefix" -name 'duoflip.cpython-*.so' -print -quit)
  [ -n "$module" ] || fail "no Python module duoflip under $prefix"
  pydir=$(dirname "$module")
  for f in "$pydir/duoflip.pyi" "$prefix/share/sip/duoflip/duoflipmod.sip" "$prefix/share/sip/duoflip/duoflip.toml"; do
    [ -e "$f" ] || fail "missing after install: ${f#"$prefix"/}"
  done
  # The module finds the installed library by itself: no LD_LIBRARY_PATH.
  run_python_example "$pydir" "$work/python-host.png"
  check_picture "$work/python-host.png"
fi

echo "== build the example host with pkg-config against the install"
if $static; then
  pc_flags=$(env "$pc" pkg-config --static --cflags --libs duoflip)
else
  pc_flags="$(env "$pc" pkg-config --cflags --libs duoflip) -Wl,-rpath,$lib"
fi
# shellcheck disable=SC2086
g++ -std=c++20 -fPIC -o "$work/pc-host" "$src/examples/host/main.cpp" $pc_flags
check_needed "$work/pc-host"
QT_QPA_PLATFORM=offscreen "$work/pc-host" --grab "$work/pc-host.png"
check_picture "$work/pc-host.png"

if $static; then
  echo "package ok"
  exit 0
fi

echo "== the switches as a subproject: the same target, and nothing of the project's own"
cmake -S "$src/examples/host" -B "$work/vendored" -G Ninja -DDUOFLIP_SOURCE_DIR="$src" >/dev/null
targets=$(cmake --build "$work/vendored" --target help)
has "$targets" 'duoflip_switches' || fail "the subproject does not define the library"
for own in tst_ bench_ fuzz_ duoflip-demo duoflip-form; do
  ! has "$targets" "$own" || fail "the subproject builds the project's own $own targets"
done
! grep -q 'add_test\|ADD_TEST' "$work/vendored/duoflip/CTestTestfile.cmake" 2>/dev/null || fail "the subproject registers tests"

# The Designer plugin, when the build has one: where Qt's own Designer plugins are, taken
# relative to Qt's prefix and placed under ours; a form made in Designer through uic and
# through QUiLoader with the installed plugin.
designer_plugin=""
if grep -q '^DUOFLIP_DESIGNER_PLUGIN:BOOL=ON$' "$build/CMakeCache.txt"; then
  echo "== the Designer plugin: its place, and a Designer form through uic and through QUiLoader"
  qt_prefix=$(qtpaths6 --query QT_INSTALL_PREFIX)
  qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
  designer_plugin=${qt_plugins#"$qt_prefix"/}/designer/libduoflipdesigner.so
  plugin_dir=$(dirname "$prefix/$designer_plugin")
  [ -e "$prefix/$designer_plugin" ] || fail "the Designer plugin is not at $designer_plugin"
  # It finds the library in the prefix from its own place.
  resolved=$(ldd "$prefix/$designer_plugin" | sed -n 's/.*libDuoflip\.so\.1 => \([^ ]*\).*/\1/p')
  [ "$(realpath "$resolved" 2>/dev/null)" = "$(realpath "$lib/libDuoflip.so.1")" ] ||
    fail "the installed plugin finds libDuoflip.so.1 at '$resolved', not in $lib"

  cmake -S "$src/examples/designer-form" -B "$work/designer-form" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$work/designer-form" >/dev/null
  form="$work/designer-form/duoflip-designer-form"
  QT_QPA_PLATFORM=offscreen "$form" --print --grab "$work/uic.png" | sort >"$work/uic.txt"
  QT_QPA_PLATFORM=offscreen "$form" --loader "$plugin_dir" --print --grab "$work/loader.png" | sort >"$work/loader.txt"
  cmp -s "$work/uic.txt" "$work/loader.txt" ||
    fail "uic and QUiLoader made different switches: $(diff "$work/uic.txt" "$work/loader.txt")"
  for expected in 'muteSwitch Korvane_Duoflip::TRoundDuoflip geometry=20,70,81x25 checked=false onText=ON offText=Muted' \
                  'offColor=#ff00ff' 'sliderWidth=12' \
                  'wifiSwitch Korvane_Duoflip::TDuoflip geometry=' 'checked=true onText=Yes offText=No onColor=#0080ff' \
                  'radius=8 shadow=false glassEffect=true'; do
    grep -qF -- "$expected" "$work/uic.txt" || fail "the form's switches lack '$expected': $(cat "$work/uic.txt")"
  done
  /usr/bin/python3 - "$work/uic.png" "$work/loader.png" <<'PY'
import sys
from PIL import Image, ImageChops
uic, loader = (Image.open(p).convert("RGB") for p in sys.argv[1:])
if uic.size != loader.size or ImageChops.difference(uic, loader).getbbox():
    sys.exit("FAIL: the form looks different through uic and through QUiLoader")
fuchsia = sum(1 for p in uic.getdata() if p == (255, 0, 255))
if fuchsia < 500:
    sys.exit(f"FAIL: the form shows {fuchsia} pixels of the round switch's fuchsia")
print("designer form ok:", uic.size)
PY
fi

echo "== Debian packages"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
runtime=$(ls "$work"/deb/duoflip_*.deb)
dev=$(ls "$work"/deb/duoflip-dev_*.deb)
runtime_files=$(dpkg-deb -c "$runtime")
dev_files=$(dpkg-deb -c "$dev")
has "$runtime_files" 'libDuoflip.so.1.0.0$' || fail "runtime package lacks the library"
has "$runtime_files" 'bin/duoflip-demo$' || fail "runtime package lacks the demo"
has "$dev_files" 'include/Duoflip/Duoflip.h$' || fail "dev package lacks the headers"
has "$dev_files" 'cmake/Duoflip/DuoflipConfig.cmake$' || fail "dev package lacks the CMake files"
has "$dev_files" 'pkgconfig/duoflip.pc$' || fail "dev package lacks the pkg-config file"
has "$(dpkg-deb -f "$runtime" Depends)" libqt6widgets6 || fail "runtime package does not depend on Qt's runtime"
if [ -n "$designer_plugin" ]; then
  designer=$(ls "$work"/deb/duoflip-designer-plugin_*.deb)
  # Installed with Qt's own prefix, so where Designer looks.
  has "$(dpkg-deb -c "$designer")" " \./${qt_prefix#/}/$designer_plugin\$" ||
    fail "the plugin's package does not put it at $qt_prefix/$designer_plugin"
  ! has "$runtime_files$dev_files" libduoflipdesigner || fail "the plugin is in the library's packages too"
  has "$(dpkg-deb -f "$designer" Depends)" "$(dpkg-deb -f "$runtime" Package) (= " ||
    fail "the plugin's package does not depend on the library's"
fi
if [ -n "$python" ]; then
  pydeb=$(ls "$work"/deb/python3-duoflip_*.deb)
  has "$(dpkg-deb -c "$pydeb")" 'dist-packages/duoflip.cpython-.*\.so$' || fail "python3-duoflip lacks the module"
  has "$(dpkg-deb -c "$pydeb")" 'dist-packages/duoflip.pyi$' || fail "python3-duoflip lacks the type stubs"
  has "$dev_files" 'sip/duoflip/duoflipmod.sip$' || fail "dev package lacks the .sip files"
  depends=$(dpkg-deb -f "$pydeb" Depends)
  for dep in python3-pyqt6 "$(dpkg-deb -f "$runtime" Package) (= "; do
    has "$depends" "$dep" || fail "python3-duoflip does not depend on $dep: $depends"
  done
  echo "== the Python module from the unpacked Debian packages"
  dpkg-deb -x "$runtime" "$work/root"
  dpkg-deb -x "$pydeb" "$work/root"
  module=$(find "$work/root" -name 'duoflip.cpython-*.so' -print -quit)
  run_python_example "$(dirname "$module")" "$work/python-deb.png"
  check_picture "$work/python-deb.png"
fi
echo "package ok"
