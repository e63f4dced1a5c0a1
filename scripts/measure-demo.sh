#!/usr/bin/env bash
# Measures the real demo binary on its own Xvfb with public tools, a few runs (RUNS, default
# 3): time from exec to the first painted frame (the screen is read back every 5 ms until the
# window is mapped and shows the white background with switches; nothing is added to the
# program), CPU ticks used while the window sits idle for 5 s (utime + stime from /proc),
# and peak memory (maximum RSS as /usr/bin/time -v reports it at exit).
# Usage: scripts/measure-demo.sh [BUILD_DIR]   (default: the release preset's build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

source scripts/measuring-build.sh
build_targets "${1:-}" duoflip-demo

# Debian's python3 has python3-xlib, whatever python comes first on PATH.
/usr/bin/python3 - "$build_dir/demo/duoflip-demo" "${RUNS:-3}" <<'PY'
import re
import statistics
import sys
import time

sys.path.insert(0, "tests/e2e")
from demo_probe import TICKS_PER_SECOND, idle_ticks, wait_for_painted_window  # noqa: E402
from xsession import XSession  # noqa: E402

DEMO, RUNS = sys.argv[1], int(sys.argv[2])
SETTLE_SECONDS, IDLE_SECONDS = 1.0, 5.0


def measure_once():
    with XSession() as x:
        started = time.monotonic()
        timed = x.start("/usr/bin/time", "-v", DEMO)
        window, first_frame = wait_for_painted_window(x, "Form2")
        # /usr/bin/time forks the demo; its one child is the demo itself.
        with open(f"/proc/{timed.pid}/task/{timed.pid}/children") as f:
            demo_pid = int(f.read().split()[0])
        time.sleep(SETTLE_SECONDS)
        ticks = idle_ticks(demo_pid, IDLE_SECONDS)
        x.close_window(window)
        _, report = timed.communicate(timeout=20)
        peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", report).group(1))
        status = int(re.search(r"Exit status: (\d+)", report).group(1))
        return first_frame - started, ticks, peak, status


runs = [measure_once() for _ in range(RUNS)]
print("| Run | Exec to first painted frame | CPU ticks idle 5 s | Peak RSS | Exit status |")
print("|---:|---:|---:|---:|---:|")
for n, (startup, ticks, peak, status) in enumerate(runs, 1):
    print(f"| {n} | {startup * 1000:.0f} ms | {ticks} | {peak / 1024:.1f} MiB | {status} |")
print(f"\nStart-up (median of {RUNS}): {statistics.median(r[0] for r in runs) * 1000:.0f} ms"
      " from exec until the screen shows the window painted (polled every 5 ms with python3-xlib)")
print(f"Idle CPU: {max(r[1] for r in runs)} ticks in {IDLE_SECONDS:.0f} s after {SETTLE_SECONDS:.0f} s settling"
      f" (1 tick = {1000 // TICKS_PER_SECOND} ms; worst run)")
print(f"Peak memory: {max(r[2] for r in runs) / 1024:.1f} MiB maximum RSS (/usr/bin/time -v; worst run)")
PY
