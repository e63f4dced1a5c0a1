#!/usr/bin/env bash
# The ABI check itself, on a library of one class built in three versions (Shape.h): against
# the baseline of 1.0, a 1.1 that adds a function passes, one that adds a field fails, and so
# does a 1.0 whose baseline is missing.
#
# Usage: test_check_abi.sh SOURCE_DIR
set -euo pipefail
src=$1
here=$src/tests/package/abi
check=$src/package/abi/check_abi.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build() {
  mkdir -p "$work/$1"
  g++ -g -O0 -fPIC -shared -fvisibility=hidden ${2:+"$2"} -o "$work/$1/libshape.so" "$here/Shape.cpp"
}
build base
build more-functions -DSHAPE_MORE_FUNCTIONS
build more-fields -DSHAPE_MORE_FIELDS

"$check" --update "$work/shape.abi.gz" "$work/base/libshape.so" >/dev/null
"$check" "$work/shape.abi.gz" "$work/base/libshape.so" | grep -q "the same as" ||
  { echo "FAIL: the library differs from its own baseline" >&2; exit 1; }
"$check" "$work/shape.abi.gz" "$work/more-functions/libshape.so" | grep -q "compatible" ||
  { echo "FAIL: a function more was not taken as compatible" >&2; exit 1; }
if "$check" "$work/shape.abi.gz" "$work/more-fields/libshape.so" >/dev/null 2>"$work/err"; then
  echo "FAIL: a field more passed the check" >&2
  exit 1
fi
grep -q "size changed" "$work/err" || { echo "FAIL: the report does not name the size change:" >&2; cat "$work/err" >&2; exit 1; }
if "$check" "$work/missing.abi.gz" "$work/base/libshape.so" >/dev/null 2>&1; then
  echo "FAIL: a missing baseline passed the check" >&2
  exit 1
fi
echo "abi check ok"
