#!/usr/bin/env bash
# Sets up what is missing, builds everything with warnings as errors, and runs every test:
# the suites of the optimised build, a build without X11 support and the static library with
# their packages, the same suites under AddressSanitizer and UndefinedBehaviorSanitizer, the
# Windows build under Wine (its suites, host, demo and zip), and a bounded fuzzing run of the
# form-stream reader.
# Needs no display: unit tests run on Qt's offscreen platform, end-to-end tests start Xvfb and
# a headless Wayland compositor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

echo "== build and test (warnings are errors)"
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci

# Each of these builds the library's layers once more (about 2 minutes each on two idle cores),
# so they build what they check and no more.
echo "== without X11 support: the static library, the demo and suites that need no X server"
cmake --preset no-x11 >/dev/null
cmake --build --preset no-x11
ctest --preset no-x11
if readelf -d build/no-x11/demo/duoflip-demo | grep -q 'NEEDED.*libxcb'; then
  echo "FAIL: the demo built without X11 support links libxcb" >&2
  exit 1
fi
tests/package/test_package.sh "$PWD" build/no-x11

echo "== the static library with X11 support where there is any: hosts through CMake and pkg-config"
cmake --preset static >/dev/null
cmake --build --preset static
tests/package/test_package.sh "$PWD" build/static

echo "== build and test under the sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

echo "== Windows: cross-built with mingw-w64 against Qt for Windows, tested under Wine"
# The first run builds Qt for Windows into a cache (scripts/setup-windows.sh); later runs reuse it.
DUOFLIP_QT_WINDOWS=$(scripts/setup-windows.sh | tail -n 1)
export DUOFLIP_QT_WINDOWS
cmake --preset windows >/dev/null
cmake --build --preset windows
ctest --preset windows

echo "== fuzz the form-stream reader for ${DUOFLIP_FUZZ_SECONDS:-30} s"
DUOFLIP_FORM=build/ci/tools/duoflip-form/duoflip-form scripts/fuzz.sh "${DUOFLIP_FUZZ_SECONDS:-30}"
