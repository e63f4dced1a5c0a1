#!/usr/bin/env bash
# A long list of switches beside the same list of check boxes (bench/measure_rows.cpp): ROWS
# rows of each kind (check box, rectangular switch, round switch) in a QScrollArea, scrolled
# through once, every kind in a process of its own on the offscreen platform, side by side in
# one run. For each: the growth of the peak resident memory per row from just before the first
# row is made, and the CPU time from the first row made to the last row painted (medians of
# RUNS native runs, default 3, the kinds taking turns), and the instructions of the same span
# counted by callgrind (--toggle-collect=*CountedRows*), which repeat on a busy machine where
# times swing.
# Then a list of LIST_ROWS checkable rows (default 200,000) in a QListView, through the
# switches' delegate against the view's own check boxes, scrolled through once: the growth of
# the peak resident memory while scrolling and in all (the model included), the CPU time and
# the instructions of the scrolling (--toggle-collect=*CountedScroll*).
# Usage: scripts/measure-rows.sh [BUILD_DIR]   (default: the release preset's build/release)
#        ROWS="5000 20000" (default) chooses the row counts, ROWS="" leaves the widgets out;
#        LIST_ROWS="" leaves the list out; COUNT=0 leaves out callgrind, which takes some
#        minutes for each kind at 20,000 rows; LIMIT=KB gives the switches' kept pictures that
#        limit instead of the default's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

source scripts/measuring-build.sh
build_targets "${1:-}" measure-rows

/usr/bin/python3 - "$build_dir/bench/measure-rows" "${ROWS-5000 20000}" "${RUNS:-3}" "${COUNT:-1}" "${LIMIT:-}" \
  "${LIST_ROWS-200000}" <<'PY'
import json
import os
import statistics
import subprocess
import sys
import tempfile

PROGRAM, ROWS, RUNS, COUNT = sys.argv[1], [int(r) for r in sys.argv[2].split()], int(sys.argv[3]), sys.argv[4] != "0"
LIMIT = sys.argv[5]
LIST_ROWS = [int(r) for r in sys.argv[6].split()]
KINDS = ("checkbox", "duoflip", "round")
LIST_KINDS = ("list-checkbox", "list-duoflip", "list-round")
ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen")


def command(kind, rows):
    return [PROGRAM, kind, str(rows)] + ([LIMIT] if LIMIT and kind != "checkbox" else [])


def native(kinds, rows, *figures):
    # Run by run, every kind in turn: a swing of the shared machine's speed then falls on all
    # kinds alike instead of on the one running at the time.
    runs = {kind: [] for kind in kinds}
    for _ in range(RUNS):
        for kind in kinds:
            out = subprocess.run(command(kind, rows), env=ENV, check=True, capture_output=True, text=True)
            runs[kind].append(json.loads(out.stdout))
    return {kind: tuple(statistics.median(r[figure] for r in runs[kind]) for figure in figures) for kind in kinds}


def instructions(kind, rows, span="CountedRows"):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "cg.out")
        print(f"measure-rows: counting {kind} x {rows} under callgrind", file=sys.stderr)
        subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--toggle-collect=*{span}*",
                        f"--callgrind-out-file={out}", *command(kind, rows)],
                       env=ENV, check=True, capture_output=True)
        with open(out) as f:
            for line in f:
                if line.startswith(("totals:", "summary:")):
                    return int(line.split()[1])
    raise RuntimeError(f"no count for {kind} x {rows}")


if ROWS:
    print("| rows | kind | peak memory growth per row | × check box | CPU, first row to last painted | × check box "
          "| instructions (callgrind) | × check box |")
    print("|---:|---|---:|---:|---:|---:|---:|---:|")
for rows in ROWS:
    print(f"measure-rows: {', '.join(KINDS)} x {rows}", file=sys.stderr)
    timed = native(KINDS, rows, "peak_growth_bytes_per_row", "cpu_seconds")
    figures = {kind: (*timed[kind], instructions(kind, rows) if COUNT else None) for kind in KINDS}
    base = figures["checkbox"]
    for kind in KINDS:
        memory, cpu, count = figures[kind]
        counted = f"{count / 1e6:,.0f} M | ×{count / base[2]:.2f}" if count else "– | –"
        print(f"| {rows:,} | {kind} | {memory / 1024:.2f} KiB | ×{memory / base[0]:.2f} | {cpu:.2f} s "
              f"| ×{cpu / base[1]:.2f} | {counted} |")

if LIST_ROWS:
    print()
    print("| rows | list | peak memory growth scrolling | in all | CPU scrolling | × check boxes "
          "| instructions (callgrind) | × check boxes |")
    print("|---:|---|---:|---:|---:|---:|---:|---:|")
for rows in LIST_ROWS:
    print(f"measure-rows: {', '.join(LIST_KINDS)} x {rows}", file=sys.stderr)
    timed = native(LIST_KINDS, rows, "scroll_growth_bytes", "total_growth_bytes", "cpu_seconds")
    figures = {kind: (*timed[kind], instructions(kind, rows, "CountedScroll") if COUNT else None)
               for kind in LIST_KINDS}
    base = figures["list-checkbox"]
    for kind in LIST_KINDS:
        scrolling, total, cpu, count = figures[kind]
        counted = f"{count / 1e6:,.0f} M | ×{count / base[3]:.2f}" if count else "– | –"
        print(f"| {rows:,} | {kind[5:]} | {scrolling / 2**20:.2f} MiB | {total / 2**20:.1f} MiB | {cpu:.2f} s "
              f"| ×{cpu / base[2]:.2f} | {counted} |")
PY
