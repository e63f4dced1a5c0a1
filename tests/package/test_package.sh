#!/usr/bin/env bash
# The switches as a host gets them: installs the build into a fresh prefix, checks what is
# there, builds the example host against it with CMake and with pkg-config, runs it
# offscreen and checks its picture; then makes the Debian packages and checks their contents.
# Given the interpreter the Python module was built for, it runs the Python example against
# the install and against the unpacked Debian packages too.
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

echo "== install into $prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
# lib, lib64 or lib/<multiarch>, as GNUInstallDirs chose.
found=$(find "$prefix" -name libDuoflip.so -print -quit)
[ -n "$found" ] || fail "no libDuoflip.so under $prefix"
lib=$(dirname "$found")
for f in "$lib/libDuoflip.so.1.0.0" "$lib/libDuoflip.so.1" "$lib/libDuoflip.so" \
         "$prefix/include/Duoflip/Duoflip.h" "$prefix/include/Duoflip/RoundDuoflip.h" \
         "$lib/cmake/Duoflip/DuoflipConfig.cmake" "$lib/cmake/Duoflip/DuoflipConfigVersion.cmake" \
         "$lib/pkgconfig/duoflip.pc" "$prefix/bin/duoflip-demo" "$prefix/bin/duoflip-form"; do
  [ -e "$f" ] || fail "missing after install: ${f#"$prefix"/}"
done
soname=$(readelf -d "$lib/libDuoflip.so.1.0.0" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[ "$soname" = libDuoflip.so.1 ] || fail "SONAME is '$soname', not libDuoflip.so.1"
# Nothing with a generic name lies loose in include/.
loose=$(find "$prefix/include" -maxdepth 1 -type f)
[ -z "$loose" ] || fail "headers loose in include/: $loose"
# Hidden by default: the framework's internals are not exported.
if nm -D --defined-only "$lib/libDuoflip.so.1.0.0" | grep -q ReadTextForm; then
  fail "internal symbols are exported"
fi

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
# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -o "$work/pc-host" "$src/examples/host/main.cpp" \
  $(PKG_CONFIG_PATH="$lib/pkgconfig" pkg-config --cflags --libs duoflip) -Wl,-rpath,"$lib"
QT_QPA_PLATFORM=offscreen "$work/pc-host" --grab "$work/pc-host.png"
check_picture "$work/pc-host.png"

echo "== the switches as a subproject: the same target, and nothing of the project's own"
cmake -S "$src/examples/host" -B "$work/vendored" -G Ninja -DDUOFLIP_SOURCE_DIR="$src" >/dev/null
targets=$(cmake --build "$work/vendored" --target help)
has() { grep -q "$2" <<<"$1"; }
has "$targets" 'duoflip_switches' || fail "the subproject does not define the library"
for own in tst_ bench_ fuzz_ duoflip-demo duoflip-form; do
  ! has "$targets" "$own" || fail "the subproject builds the project's own $own targets"
done
! grep -q 'add_test\|ADD_TEST' "$work/vendored/duoflip/CTestTestfile.cmake" 2>/dev/null || fail "the subproject registers tests"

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
