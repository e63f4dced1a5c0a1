#!/usr/bin/env bash
# Installs a build of the switches into a fresh prefix and builds the host tests against it,
# with the build's compiler, type and flags (the sanitizers' too).
#
# Usage: build_host.sh SOURCE_DIR BUILD_DIR WORK_DIR COMPILER BUILD_TYPE [CXX_FLAGS]
# Leaves WORK_DIR/prefix (the install) and WORK_DIR/build/tst_host.
set -euo pipefail
src=$1
build=$2
work=$3
compiler=$4
type=$5
flags=${6:-}

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$src/tests/host" -B "$work/build" -G Ninja \
  -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_BUILD_TYPE="$type" -DDUOFLIP_LIBRARY_BUILD_TYPE="$type" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$work/build" -j 2
