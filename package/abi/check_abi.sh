#!/usr/bin/env bash
# Compares a shared library's ABI with the baseline kept beside this script, with Debian's
# abigail-tools: abidw describes the library from its debug information (its exported functions
# and the types they reach, with the classes' full layout; the types SUPPRESSIONS names, the
# library's own insides, left out), and abidiff holds that to the baseline. (abidw's
# --drop-private-types would keep only the public headers' types, but it also drops the
# definition of a class whose vtable lies in moc's output, and with it the class's layout.) A change hosts built
# against the baseline cannot survive (a removed or changed function, a class whose size or
# layout moved) fails; an addition passes and is reported.
#
# Usage: check_abi.sh BASELINE LIBRARY [SUPPRESSIONS]           compare
#        check_abi.sh --update BASELINE LIBRARY [SUPPRESSIONS]  write the baseline (gzip'd XML)
set -euo pipefail
update=false
if [ "${1:-}" = --update ]; then
  update=true
  shift
fi
[ $# -ge 2 ] && [ $# -le 3 ] || { echo "usage: $0 [--update] BASELINE LIBRARY [SUPPRESSIONS]" >&2; exit 2; }
baseline=$1
library=$2
suppressions=()
[ $# -lt 3 ] || suppressions=(--suppressions "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

abidw "${suppressions[@]}" --no-corpus-path --no-show-locs "$library" >"$work/current.abi"
if $update; then
  gzip -9n <"$work/current.abi" >"$baseline"
  echo "abi: wrote $baseline from $library"
  exit 0
fi
[ -f "$baseline" ] || { echo "FAIL: no ABI baseline at $baseline (make one with --update)" >&2; exit 1; }
gzip -dc "$baseline" >"$work/baseline.abi"

# abidiff's status is a bit field: 1 an error, 2 a wrong call, 4 a change, 8 one known to be
# incompatible. Additions aside, every change counts: a class that grows by a field is only
# "a change" to abidiff, and it moves what hosts compiled in.
status=0
abidiff --no-added-syms "$work/baseline.abi" "$work/current.abi" >"$work/report" || status=$?
if (( status & 3 )); then
  cat "$work/report" >&2
  echo "FAIL: abidiff could not compare $library with $baseline (status $status)" >&2
  exit 1
fi
if (( status & 12 )); then
  cat "$work/report" >&2
  echo "FAIL: $library changes the ABI of $baseline: keep it, or raise the SONAME and write a new baseline" >&2
  exit 1
fi
if abidiff "$work/baseline.abi" "$work/current.abi" >"$work/additions"; then
  echo "abi: the same as $baseline"
else
  cat "$work/additions"
  echo "abi: compatible with $baseline, with the additions above"
fi
