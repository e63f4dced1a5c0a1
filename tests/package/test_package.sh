#!/usr/bin/env bash
# The switches as a host gets them: installs the build into a fresh prefix, checks what is
# there, builds the example host against it with CMake and with pkg-config, runs it
# offscreen and checks its picture. For the shared library it then builds the host with the
# switches as a subproject, builds a Designer form through uic and QUiLoader and holds the two to
# each other, and makes the Debian packages: checks what each holds and depends on, has Debian's
# checker (lintian) find no error and no warning in any, and, as root, installs them, builds the
# host against the system and removes them again, leaving nothing behind. For a static library
# (DUOFLIP_STATIC) it checks that the host links what the library needs (libxcb exactly when the
# build has X11 support) through the CMake package and through pkg-config --static. Given the
# interpreter the Python module was built for, it runs the Python example against the install,
# the unpacked Debian packages and the installed ones too.
#
# Usage: test_package.sh SOURCE_DIR BUILD_DIR [PYTHON]
set -euo pipefail
src=$1
build=$2
python=${3:-}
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
  for f in "$lib/libDuoflip.so.2.0.0" "$lib/libDuoflip.so.2" "$prefix/bin/duoflip-demo" "$prefix/bin/duoflip-form" \
           "$prefix/share/man/man1/duoflip-demo.1.gz" "$prefix/share/man/man1/duoflip-form.1.gz"; do
    [ -e "$f" ] || fail "missing after install: ${f#"$prefix"/}"
  done
  soname=$(readelf -d "$lib/libDuoflip.so.2.0.0" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [ "$soname" = libDuoflip.so.2 ] || fail "SONAME is '$soname', not libDuoflip.so.2"
  # Hidden by default: the framework's internals are not exported. (Outputs are read whole
  # before grep -q looks at them: an early match would end the writer by SIGPIPE, which
  # pipefail counts as the pipeline's failure.)
  exported=$(nm -DC --defined-only "$lib/libDuoflip.so.2.0.0")
  internal='Platform::| [A-Za-z] ((typeinfo (name )?|vtable )for )?Korvane_Duoflip::T[A-Za-z]*Private\b'
  if grep -qE "$internal" <<<"$exported"; then
    fail "internal symbols are exported: $(grep -m3 -E "$internal" <<<"$exported")"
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

# run_python_example PYTHONPATH PICTURE [EXAMPLES]: the Python example (from the source, or
# from the folder EXAMPLES), grabbing its window.
run_python_example() {
  (cd "$work" && QT_QPA_PLATFORM=offscreen PYTHONPATH="$1" "$python" "${3:-$src/examples/python}/switches.py" --grab "$2")
}
# python_workflow PYTHONPATH UIC_PLUGINS [EXAMPLES]: a Python programmer's tools on the module:
# a Designer form through uic.loadUi and pyuic6's code (its switches printed as the C++ form
# prints them, once that has run), and mypy finding the stubs with nothing pointing it there.
python_workflow() {
  local lines=""
  [ ! -s "$work/uic.txt" ] || lines=$work/uic.txt
  (cd "$work" && PYTHONPATH="$1" DUOFLIP_UIC_PLUGINS="$2" DUOFLIP_EXAMPLES="${3:-}" DUOFLIP_FORM_LINES="$lines" \
     "$python" "$src/tests/python/test_uic.py" -q && \
   PYTHONPATH="$1" DUOFLIP_EXAMPLES="${3:-}" "$python" "$src/tests/python/test_types.py" -q) ||
    fail "the Python workflow on the module at '${1:-the system}' failed"
}

if [ -n "$python" ]; then
  echo "== the Python module from the install"
  module=$(find "$prefix" -name 'duoflip.cpython-*.so' -print -quit)
  [ -n "$module" ] || fail "no Python module duoflip under $prefix"
  pydir=$(dirname "$module")
  uic_plugins=$pydir/PyQt6/uic/widget-plugins
  for f in "$pydir/duoflip-stubs/__init__.pyi" "$uic_plugins/duoflip.py" "$prefix/share/sip/duoflip/duoflipmod.sip" \
           "$prefix/share/sip/duoflip/duoflip.toml"; do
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
g++ -fPIC -o "$work/pc-host" "$src/examples/host/main.cpp" $pc_flags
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
  resolved=$(ldd "$prefix/$designer_plugin" | sed -n 's/.*libDuoflip\.so\.2 => \([^ ]*\).*/\1/p')
  [ "$(realpath "$resolved" 2>/dev/null)" = "$(realpath "$lib/libDuoflip.so.2")" ] ||
    fail "the installed plugin finds libDuoflip.so.2 at '$resolved', not in $lib"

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

if [ -n "$python" ]; then
  echo "== the Python workflow against the install: Designer's form through uic, mypy"
  python_workflow "$pydir" "$uic_plugins"
fi

# Debian's packages install under /usr; a build configured for another prefix (CMake's default
# /usr/local, as a plain "cmake -S . -B build" makes) would put their files in the wrong places.
configured_prefix=$(cached CMAKE_INSTALL_PREFIX)
if [ "$configured_prefix" != /usr ]; then
  echo "== Debian packages: left out, the build is configured for $configured_prefix, not /usr (the presets configure /usr)"
  exit 0
fi

echo "== Debian packages"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
version=$(sed -n '1s/^duoflip (\([^)]*\)).*/\1/p' "$src/package/debian/changelog")
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
packages=(libduoflip2 duoflip-dev duoflip-tools)
[ -z "$designer_plugin" ] || packages+=(duoflip-designer-plugin)
[ -z "$python" ] || packages+=(python3-duoflip)
deb() { echo "$work/deb/${1}_${version}_$arch.deb"; }
debs=()
for package in "${packages[@]}"; do
  debs+=("$(deb "$package")")
  [ -f "${debs[-1]}" ] || fail "cpack made no $(basename "${debs[-1]}"): $(ls "$work/deb")"
done
[ "$(find "$work/deb" -maxdepth 1 -name '*.deb' | wc -l)" -eq ${#packages[@]} ] || fail "cpack made other packages: $(ls "$work/deb")"

# What each package holds (paths as extended regular expressions): its share of the install,
# under /usr, the library's files in the multiarch folder; and its copyright file and changelog.
listing() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|^\./||'; }
holds() {
  local package=$1 files
  shift
  files=$(listing "$(deb "$package")")
  for f in "$@"; do
    grep -qxE "$f" <<<"$files" || fail "$package lacks $f"
  done
}
for package in "${packages[@]}"; do
  holds "$package" "usr/share/doc/$package/copyright" "usr/share/doc/$package/changelog.gz"
done
holds libduoflip2 "usr/lib/$multiarch/libDuoflip.so.2.0.0" "usr/lib/$multiarch/libDuoflip.so.2"
holds duoflip-dev "usr/lib/$multiarch/libDuoflip.so" usr/include/Duoflip/Duoflip.h usr/include/Duoflip/RoundDuoflip.h \
  "usr/lib/$multiarch/cmake/Duoflip/DuoflipConfig.cmake" "usr/lib/$multiarch/pkgconfig/duoflip.pc"
holds duoflip-tools usr/bin/duoflip-demo usr/bin/duoflip-form usr/share/man/man1/duoflip-demo.1.gz \
  usr/share/man/man1/duoflip-form.1.gz usr/share/applications/duoflip-demo.desktop
# The Designer plugin with Qt's own prefix, so where Designer looks.
[ -z "$designer_plugin" ] || holds duoflip-designer-plugin "${qt_prefix#/}/$designer_plugin"
# The examples where Debian keeps a package's examples.
holds duoflip-dev usr/share/doc/duoflip-dev/examples/host/main.cpp usr/share/doc/duoflip-dev/examples/host/CMakeLists.txt \
  usr/share/doc/duoflip-dev/examples/designer-form/SwitchesForm.ui usr/share/doc/duoflip-dev/examples/designer-form/main.cpp
python_examples=usr/share/doc/python3-duoflip/examples
if [ -n "$python" ]; then
  holds python3-duoflip 'usr/lib/python3/dist-packages/duoflip\.cpython-.*\.so' \
    usr/lib/python3/dist-packages/duoflip-stubs/__init__.pyi usr/lib/python3/dist-packages/PyQt6/uic/widget-plugins/duoflip.py \
    $python_examples/switches.py $python_examples/designer_form.py $python_examples/SwitchesForm.ui
  holds duoflip-dev usr/share/sip/duoflip/duoflipmod.sip
fi
# No file is in two packages: dpkg would refuse to install the second.
shared=$(for deb in "${debs[@]}"; do listing "$deb" | grep -v '/$'; done | sort | uniq -d)
[ -z "$shared" ] || fail "files in more than one package: $shared"

# Each depends on what it uses: on what dpkg-shlibdeps found its binaries link (Qt's
# libraries, libxcb with X11 support), on the library's package of the same version where it
# links the library or is built against it, and on what it needs besides (Qt's development
# files, PyQt6). The tools carry their own copy of the framework.
depends_on() {
  local package=$1 depends
  shift
  depends=$(dpkg-deb -f "$(deb "$package")" Depends)
  for dependency in "$@"; do
    has "$depends" "$dependency" || fail "$package does not depend on $dependency: $depends"
  done
}
depends_on libduoflip2 'libqt6widgets6'
! $x11 || depends_on libduoflip2 'libxcb-xkb1'
depends_on duoflip-dev "libduoflip2 (= $version)" 'qt6-base-dev'
depends_on duoflip-tools 'libqt6widgets6'
! has "$(dpkg-deb -f "$(deb duoflip-tools)" Depends)" libduoflip2 || fail "duoflip-tools depends on a library it does not link"
[ -z "$designer_plugin" ] || depends_on duoflip-designer-plugin "libduoflip2 (= $version)" 'libqt6widgets6'
[ -z "$python" ] || depends_on python3-duoflip "libduoflip2 (= $version)" 'python3-pyqt6' 'python3 (>= '

# The library's package activates dpkg's ldconfig trigger and calls ldconfig from no script.
dpkg-deb -e "$(deb libduoflip2)" "$work/control"
grep -qx 'activate-noawait ldconfig' "$work/control/triggers" 2>/dev/null || fail "libduoflip2 has no ldconfig trigger"
for script in postinst postrm; do
  [ ! -e "$work/control/$script" ] || fail "libduoflip2 has a $script: $(cat "$work/control/$script")"
done

if [ -n "$python" ]; then
  echo "== the Python module from the unpacked Debian packages"
  dpkg-deb -x "$(deb libduoflip2)" "$work/root"
  dpkg-deb -x "$(deb python3-duoflip)" "$work/root"
  module=$(find "$work/root" -name 'duoflip.cpython-*.so' -print -quit)
  run_python_example "$(dirname "$module")" "$work/python-deb.png" "$work/root/$python_examples"
  check_picture "$work/python-deb.png"
  python_workflow "$(dirname "$module")" "$(dirname "$module")/PyQt6/uic/widget-plugins" "$work/root/$python_examples"
fi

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
  has "$(ldconfig -p)" 'libDuoflip\.so\.2 ' || fail "ldconfig does not know libDuoflip.so.2 after installing"
  [ "$(duoflip-form --version)" = "duoflip-form $version" ] || fail "the installed duoflip-form says $(duoflip-form --version)"

  # The examples as the packages install them, built against the system.
  examples=/usr/share/doc/duoflip-dev/examples
  cmake -S "$examples/host" -B "$work/system-host" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$work/system-host" >/dev/null
  QT_QPA_PLATFORM=offscreen "$work/system-host/duoflip-host" --grab "$work/system-cmake-host.png"
  check_picture "$work/system-cmake-host.png"
  # shellcheck disable=SC2046
  g++ -fPIC -o "$work/system-pc-host" "$examples/host/main.cpp" $(pkg-config --cflags --libs duoflip)
  QT_QPA_PLATFORM=offscreen "$work/system-pc-host" --grab "$work/system-pc-host.png"
  check_picture "$work/system-pc-host.png"
  for host in "$work/system-host/duoflip-host" "$work/system-pc-host"; do
    loaded=$(ldd "$host")
    grep -qE "libDuoflip\.so\.2 => (/usr)?/lib/$multiarch/libDuoflip\.so\.2 " <<<"$loaded" ||
      fail "$host does not load the installed library: $(grep Duoflip <<<"$loaded")"
  done
  if [ -n "$designer_plugin" ]; then
    cmake -S "$examples/designer-form" -B "$work/system-form" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$work/system-form" >/dev/null
    QT_QPA_PLATFORM=offscreen "$work/system-form/duoflip-designer-form" --print --grab "$work/system-form.png" | sort >"$work/system-uic.txt"
    cmp -s "$work/uic.txt" "$work/system-uic.txt" || fail "the installed Designer form example differs from the source's"
  fi
  if [ -n "$python" ]; then
    run_python_example "" "$work/python-system.png" "/$python_examples"
    check_picture "$work/python-system.png"
    # uic and mypy find the plugin and the stubs where the package put them: no paths given.
    python_workflow "" "" "/$python_examples"
    # pyuic6 itself, as a user runs it on the form; its code builds the switches.
    pyuic6 "/$python_examples/SwitchesForm.ui" -o "$work/ui_switchesform.py" || fail "pyuic6 cannot compile the form"
    (cd "$work" && QT_QPA_PLATFORM=offscreen "$python" -c '
import sys
from PyQt6.QtWidgets import QApplication, QWidget
import duoflip
from ui_switchesform import Ui_SwitchesForm
app = QApplication([])
window = QWidget()
Ui_SwitchesForm().setupUi(window)
names = sorted((s.objectName(), type(s).__name__) for s in window.findChildren(duoflip.TCustomDuoflip))
sys.exit(0 if names == [("muteSwitch", "TRoundDuoflip"), ("wifiSwitch", "TDuoflip")] else f"pyuic6 code made {names}")
') || fail "the code pyuic6 wrote does not make the form's switches"
  fi

  apt-get purge -y -qq -o DPkg::Lock::Timeout=600 "${packages[@]}" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get cannot remove the packages"; }
  installed=()
  left=$(dpkg-query -W -f='${db:Status-Status}\n' "${packages[@]}" 2>/dev/null | grep -v '^not-installed$' || true)
  [ -z "$left" ] || fail "packages still known to dpkg after removing them: $left"
  for f in $(for deb in "${debs[@]}"; do listing "$deb" | grep -v '/$'; done); do
    [ ! -e "/$f" ] && [ ! -L "/$f" ] || fail "/$f is left after removing the packages"
  done
  ! has "$(ldconfig -p)" 'libDuoflip' || fail "ldconfig still knows libDuoflip after removing the packages"
fi
echo "package ok"
