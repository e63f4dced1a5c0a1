#!/usr/bin/env bash
# Installs a Windows build of the switches into a fresh prefix and builds the host tests
# (tests/host) against it as a Windows developer's CMake project does: configured with Qt's
# toolchain file, the install named as Qt documents it for cross builds.
#
# Usage: build_host.sh SOURCE_DIR BUILD_DIR WORK_DIR QT_TOOLCHAIN_FILE BUILD_TYPE
# Leaves WORK_DIR/prefix (the install) and WORK_DIR/build/tst_*.exe.
set -euo pipefail
src=$1
build=$2
work=$3
toolchain=$4
type=$5

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$src/tests/host" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$work/prefix" \
  -DCMAKE_BUILD_TYPE="$type" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$work/build" -j 2
