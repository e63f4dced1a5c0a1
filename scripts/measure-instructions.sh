#!/usr/bin/env bash
# Counts, with valgrind's callgrind, the instructions the demo spends to its first frame and
# per focus move by Tab, side by side with a stock Qt window of 32 check boxes doing the same
# job (bench/stock_form2.cpp: the demo's stored layout compiled in, each check box at its
# switch's place, in its font, with its caption, checked and enabled state), and measures both
# programs' peak memory. The ratios are the demo's to that window. An extra column is the
# plain stock window (--plain: every box OFF in the application's font), for what the layout's
# fonts and captions cost a stock window. Instruction counts repeat to a fraction of a percent
# on a busy machine, where times swing by half.
#
# - First frame: from exec (the dynamic loader's first instruction) to the return from the
#   first QBackingStore::flush, the call that hands the window's first painted frame to the
#   X server. Qt flushes a window only once it is exposed, and then the whole of it, painted:
#   the count holds loading, layout and one paint of every control (callgrind dumps its
#   counters there: --dump-after).
# - Per Tab: the window settled, counters zeroed, TABS presses of Tab sent with xdotool
#   (each moves the focus and repaints what the program repaints for it), counters dumped;
#   the count divided by TABS. A property change on the window wakes the idle program so it
#   takes callgrind_control's requests; it costs both programs the same few instructions.
# - Peak memory: maximum resident set of the program run natively (/usr/bin/time -v) until its
#   window is painted and then closed; the median of RUNS runs (default 5), as it varies by a
#   few percent from run to run.
# Usage: scripts/measure-instructions.sh [BUILD_DIR]   (default: the release preset's build/release)
#        DEMO=path/to/duoflip-demo overrides the demo binary (e.g. a build of an older commit);
#        FIGURES=first,tab,memory chooses the figures (default all three).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

source scripts/measuring-build.sh
build_targets "${1:-}" duoflip-demo stock-form2

# Debian's python3 has python3-xlib, whatever python comes first on PATH.
/usr/bin/python3 - "$build_dir/bench/stock-form2" "${DEMO:-$build_dir/demo/duoflip-demo}" "${TABS:-32}" "${RUNS:-5}" \
  "${FIGURES:-first,tab,memory}" <<'PY'
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, "tests/e2e")
from demo_probe import find_window, wait_for_painted_window  # noqa: E402
from xsession import XSession  # noqa: E402

STOCK, DEMO, TABS, RUNS = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
FIGURES = sys.argv[5].split(",")
# Under valgrind a program runs some fifty times slower than natively.
SETTLE_SECONDS, TAB_SECONDS, STARTUP_TIMEOUT = 4.0, 0.5, 300.0


def totals(path):
    with open(path) as f:
        for line in f:
            if line.startswith(("totals:", "summary:")):
                return int(line.split()[1])
    raise RuntimeError(f"no totals in {path}")


def callgrind(x, out, program, *options):
    return x.start("valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *options, *program)


def wait_for_window(x, title):
    deadline = time.monotonic() + STARTUP_TIMEOUT
    while time.monotonic() < deadline:
        window = find_window(x, title)
        if window is not None:
            return window
        time.sleep(0.2)
    raise RuntimeError(f"{title} did not appear")


def stop(x, process, window):
    x.close_window(window)
    try:
        process.communicate(timeout=120)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()


def first_frame(program):
    with XSession() as x, tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "cg.out")
        process = callgrind(x, out, program, "--dump-after=QBackingStore::flush*")
        window = wait_for_window(x, "Form2")
        time.sleep(SETTLE_SECONDS)
        stop(x, process, window)
        if not os.path.exists(out + ".1"):
            raise RuntimeError(f"{program}: no flush was counted")
        return totals(out + ".1")


def wake(x, window):
    window.change_property(x.display.intern_atom("DUOFLIP_MEASURE_WAKE"), x.display.intern_atom("STRING"), 8, b"1")
    x.display.flush()


def control(x, window, pid, option):
    request = subprocess.Popen(["callgrind_control", option, str(pid)], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    while request.poll() is None:
        wake(x, window)
        time.sleep(0.5)


def per_tab(program):
    with XSession() as x, tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "cg.out")
        process = callgrind(x, out, program)
        window = wait_for_window(x, "Form2")
        time.sleep(SETTLE_SECONDS)
        control(x, window, process.pid, "-z")
        for _ in range(TABS):
            x.key("Tab")
            time.sleep(TAB_SECONDS)
        control(x, window, process.pid, "-d")
        stop(x, process, window)
        return totals(f"{out}.1") / TABS


def peak_rss_of(program):
    runs = sorted(peak_rss_once(program) for _ in range(RUNS))
    return runs[len(runs) // 2]


def peak_rss_once(program):
    with XSession() as x:
        timed = x.start("/usr/bin/time", "-v", *program)
        window, _ = wait_for_painted_window(x, "Form2")
        time.sleep(1.0)
        x.close_window(window)
        _, report = timed.communicate(timeout=60)
        return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", report).group(1))


figures = []
for key, name, unit, measure in (
        ("first", "instructions from exec to the first frame flushed to the X server", "M", first_frame),
        ("tab", f"instructions per focus move by Tab, with its repaint (mean of {TABS})", "M", per_tab),
        ("memory", f"peak resident memory (median of {RUNS})", "MiB", peak_rss_of)):
    if key in FIGURES:
        plain, stock, demo = measure([STOCK, "--plain"]), measure([STOCK]), measure([DEMO])
        figures.append((name, unit, plain, stock, demo))

print("| figure | plain stock window | stock window, demo's layout | demo | ratio to stock |")
print("|---|---:|---:|---:|---:|")
for name, unit, plain, stock, demo in figures:
    scale = 1e6 if unit == "M" else 1024
    print(f"| {name} | {plain / scale:.2f} {unit} | {stock / scale:.2f} {unit} "
          f"| {demo / scale:.2f} {unit} | ×{demo / stock:.2f} |")
PY
