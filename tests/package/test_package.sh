#!/usr/bin/env bash
# The switches as a host gets them: installs the build into a fresh prefix, checks what is
# there, builds the example host against it with CMake and with pkg-config, runs it
# offscreen and checks its picture. Then the Debian packages: makes them, checks what each
# holds and depends on, and has Debian's checker (lintian) find no error and no warning in
# any; as root, installs them, builds the host against the system and removes them again,
# leaving nothing behind.
#
# Usage: test_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d)
installed=()
cleanup() {
  # Packages this test installed go again, also when it failed half-way.
  if [ ${#installed[@]} -gt 0 ]; then
    apt-get purge -y -qq -o DPkg::Lock::Timeout=600 "${installed[@]}" >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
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
         "$lib/pkgconfig/duoflip.pc" "$prefix/bin/duoflip-demo" "$prefix/bin/duoflip-form" \
         "$prefix/share/man/man1/duoflip-demo.1.gz" "$prefix/share/man/man1/duoflip-form.1.gz"; do
  [ -e "$f" ] || fail "missing after install: ${f#"$prefix"/}"
done
soname=$(readelf -d "$lib/libDuoflip.so.1.0.0" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[ "$soname" = libDuoflip.so.1 ] || fail "SONAME is '$soname', not libDuoflip.so.1"
# Nothing with a generic name lies loose in include/.
loose=$(find "$prefix/include" -maxdepth 1 -type f)
[ -z "$loose" ] || fail "headers loose in include/: $loose"
# Hidden by default: the framework's internals are not exported.
# (Outputs are read whole before grep -q looks at them: an early match would end the writer
# by SIGPIPE, which pipefail counts as the pipeline's failure.)
exported=$(nm -D --defined-only "$lib/libDuoflip.so.1.0.0")
if grep -q ReadTextForm <<<"$exported"; then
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
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
version=$(sed -n '1s/^duoflip (\([^)]*\)).*/\1/p' "$src/package/debian/changelog")
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
packages=(libduoflip1 duoflip-dev duoflip-tools)
debs=()
for package in "${packages[@]}"; do
  debs+=("$work/deb/${package}_${version}_$arch.deb")
  [ -f "${debs[-1]}" ] || fail "cpack made no $(basename "${debs[-1]}"): $(ls "$work/deb")"
done
[ "$(find "$work/deb" -maxdepth 1 -name '*.deb' | wc -l)" -eq ${#packages[@]} ] || fail "cpack made other packages: $(ls "$work/deb")"

# What each package holds: its share of the install, under /usr, the library's files in the
# multiarch folder; and its copyright file and changelog.
listing() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|^\./||'; }
holds() {
  local deb=$1 files
  shift
  files=$(listing "$deb")
  for f in "$@"; do
    grep -qx "$f" <<<"$files" || fail "$(basename "$deb") lacks $f"
  done
}
for i in "${!packages[@]}"; do
  holds "${debs[$i]}" "usr/share/doc/${packages[$i]}/copyright" "usr/share/doc/${packages[$i]}/changelog.gz"
done
holds "${debs[0]}" "usr/lib/$multiarch/libDuoflip.so.1.0.0" "usr/lib/$multiarch/libDuoflip.so.1"
holds "${debs[1]}" "usr/lib/$multiarch/libDuoflip.so" usr/include/Duoflip/Duoflip.h usr/include/Duoflip/RoundDuoflip.h \
  "usr/lib/$multiarch/cmake/Duoflip/DuoflipConfig.cmake" "usr/lib/$multiarch/pkgconfig/duoflip.pc"
holds "${debs[2]}" usr/bin/duoflip-demo usr/bin/duoflip-form usr/share/man/man1/duoflip-demo.1.gz \
  usr/share/man/man1/duoflip-form.1.gz usr/share/applications/duoflip-demo.desktop
# No file is in two packages: dpkg would refuse to install the second.
shared=$(for deb in "${debs[@]}"; do listing "$deb" | grep -v '/$'; done | sort | uniq -d)
[ -z "$shared" ] || fail "files in more than one package: $shared"

# Each depends on what it uses: the library and the tools on what dpkg-shlibdeps found their
# binaries link (Qt's libraries, libxcb); the development files on the library of the same
# version and Qt's development files. The tools carry their own copy of the framework.
depends() { dpkg-deb -f "$1" Depends; }
grep -q 'libqt6widgets6' <<<"$(depends "${debs[0]}")" || fail "libduoflip1 does not depend on Qt's libraries: $(depends "${debs[0]}")"
grep -q 'libxcb-xkb1' <<<"$(depends "${debs[0]}")" || fail "libduoflip1 does not depend on libxcb-xkb1: $(depends "${debs[0]}")"
grep -q "libduoflip1 (= $version)" <<<"$(depends "${debs[1]}")" || fail "duoflip-dev does not depend on its library: $(depends "${debs[1]}")"
grep -q 'qt6-base-dev' <<<"$(depends "${debs[1]}")" || fail "duoflip-dev does not depend on Qt's development files"
grep -q 'libqt6widgets6' <<<"$(depends "${debs[2]}")" || fail "duoflip-tools does not depend on Qt's libraries"
! grep -q 'libduoflip1' <<<"$(depends "${debs[2]}")" || fail "duoflip-tools depends on a library it does not link"

# The library's package activates dpkg's ldconfig trigger and calls ldconfig from no script.
dpkg-deb -e "${debs[0]}" "$work/control"
grep -qx 'activate-noawait ldconfig' "$work/control/triggers" 2>/dev/null || fail "libduoflip1 has no ldconfig trigger"
for script in postinst postrm; do
  [ ! -e "$work/control/$script" ] || fail "libduoflip1 has a $script: $(cat "$work/control/$script")"
done

echo "== Debian's checker on every package"
# Errors and warnings fail; notes of the information level are shown, and do not.
lintian --fail-on error,warning --display-info "${debs[@]}" || fail "lintian found faults in the packages"

echo "== install the packages, build the host against the system, remove them"
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the packages are not installed (run as root to test installing them)"
elif grep -qvE '^(not-installed)?$' <<<"$(dpkg-query -W -f='${db:Status-Status}\n' "${packages[@]}" 2>/dev/null)"; then
  echo "Duoflip packages are installed here already: they are left as they are, and not tested"
else
  # Package tests of other builds on this machine install the same packages: one at a time.
  exec 9>/tmp/duoflip-package-test.lock
  flock 9
  installed=("${packages[@]}")
  apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${debs[@]}" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get cannot install the packages"; }
  # The trigger ran ldconfig: the library is known by its SONAME.
  grep -q 'libDuoflip\.so\.1 ' <<<"$(ldconfig -p)" || fail "ldconfig does not know libDuoflip.so.1 after installing"
  [ "$(duoflip-form --version)" = "duoflip-form $version" ] || fail "the installed duoflip-form says $(duoflip-form --version)"

  cmake -S "$src/examples/host" -B "$work/system-host" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$work/system-host" >/dev/null
  QT_QPA_PLATFORM=offscreen "$work/system-host/duoflip-host" --grab "$work/system-cmake-host.png"
  check_picture "$work/system-cmake-host.png"
  # shellcheck disable=SC2046
  g++ -std=c++20 -fPIC -o "$work/system-pc-host" "$src/examples/host/main.cpp" $(pkg-config --cflags --libs duoflip)
  QT_QPA_PLATFORM=offscreen "$work/system-pc-host" --grab "$work/system-pc-host.png"
  check_picture "$work/system-pc-host.png"
  for host in "$work/system-host/duoflip-host" "$work/system-pc-host"; do
    loaded=$(ldd "$host")
    grep -qE "libDuoflip\.so\.1 => (/usr)?/lib/$multiarch/libDuoflip\.so\.1 " <<<"$loaded" ||
      fail "$host does not load the installed library: $(grep Duoflip <<<"$loaded")"
  done

  apt-get purge -y -qq -o DPkg::Lock::Timeout=600 "${packages[@]}" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get cannot remove the packages"; }
  installed=()
  left=$(dpkg-query -W -f='${db:Status-Status}\n' "${packages[@]}" 2>/dev/null | grep -v '^not-installed$' || true)
  [ -z "$left" ] || fail "packages still known to dpkg after removing them: $left"
  for f in $(for deb in "${debs[@]}"; do listing "$deb" | grep -v '/$'; done); do
    [ ! -e "/$f" ] && [ ! -L "/$f" ] || fail "/$f is left after removing the packages"
  done
  ! grep -q 'libDuoflip' <<<"$(ldconfig -p)" || fail "ldconfig still knows libDuoflip after removing the packages"
fi
echo "package ok"
