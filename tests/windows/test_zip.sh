#!/usr/bin/env bash
# The zip for Windows, made by CPack as a user of the build folder makes it: it holds the
# install a host builds against and the programs with what they need, and nothing of the Linux
# desktop; unpacked, its form tool draws a form and its demo starts and ends cleanly under Wine
# with nothing on the path, as a Windows user who unpacks it starts them.
#
# Usage: test_zip.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
src=$1
build=$2
version=$3
work=$build/tests/windows/zip-work
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
(cd "$build" && cpack -G ZIP -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log" >&2; fail "cpack"; }
zip=$work/Duoflip-$version-win64.zip
[ -f "$zip" ] || fail "cpack made no $(basename "$zip")"
(cd "$work" && cmake -E tar xf "$zip")
root=$work/Duoflip-$version-win64

for file in bin/libDuoflip.dll lib/libDuoflip.dll.a include/Duoflip/Duoflip.h include/Duoflip/RoundDuoflip.h \
            include/Duoflip/DuoflipVersion.h lib/cmake/Duoflip/DuoflipConfig.cmake lib/pkgconfig/duoflip.pc \
            bin/duoflip-demo.exe bin/duoflip-form.exe bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll \
            bin/platforms/qwindows.dll bin/platforms/qoffscreen.dll bin/styles/qwindowsvistastyle.dll \
            bin/libstdc++-6.dll bin/libgcc_s_seh-1.dll bin/libwinpthread-1.dll; do
  [ -f "$root/$file" ] || fail "the zip lacks $file"
done
unexpected=$(cd "$root" && find . -type f | grep -E '\.(so|1\.gz|desktop)$|/share/(man|applications|icons)/' || true)
[ -z "$unexpected" ] || fail "the zip holds what only a Linux desktop reads: $unexpected"
# The DLL exports the switches and nothing of the framework under them.
exports=$(x86_64-w64-mingw32-objdump -p "$root/bin/libDuoflip.dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | tail -n +2)
[ -n "$exports" ] || fail "libDuoflip.dll exports nothing"
foreign=$(grep -v 'Korvane_Duoflip' <<<"$exports" | grep -v '^\s*$' || true)
[ -z "$foreign" ] || fail "libDuoflip.dll exports more than the switches: $(head -n 5 <<<"$foreign")"

wine_run=$src/cmake/wine-run.sh
echo "== the unpacked form tool draws the demo's layout"
"$wine_run" --bare "$root/bin/duoflip-form.exe" render "$src/demo/Main.dfm.txt" "$work/demo.png"
/usr/bin/python3 -c "
from PIL import Image; import sys
size = Image.open(sys.argv[1]).size
sys.exit(0 if size == (586, 392) else 'the picture is %dx%d, not 586x392' % size)" "$work/demo.png"

echo "== the unpacked demo starts, takes input and ends with status 0"
/usr/bin/python3 "$src/tests/e2e/test_windows_demo.py" "$wine_run" --bare "$root/bin/duoflip-demo.exe"
