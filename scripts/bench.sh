#!/usr/bin/env bash
# Builds the benchmarks of the optimised build, runs them all and prints one Markdown table
# (time per iteration, iterations) and how many plain frame copies one paint of the whole
# demo window costs; then counts, under valgrind's callgrind, the instructions of one
# whole-window paint, one plain frame copy and one form load (bench/count_instructions.cpp),
# and of one paint of a switch still, half-way through its slide and drawn whole, which,
# unlike the times, repeat on a busy machine.
# Usage: scripts/bench.sh [BUILD_DIR]   (default: the release preset's build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

targets=()
for source in bench/bench_*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
benchmarks=("${targets[@]}")
targets+=(count-instructions)

source scripts/measuring-build.sh
build_targets "${1:-}" "${targets[@]}"

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for target in "${benchmarks[@]}"; do
  echo "bench: running $target" >&2
  QT_QPA_PLATFORM=offscreen "$build_dir/bench/$target" --benchmark_format=json >"$results/$target.json"
done
# Callgrind counts only inside the one job's function (--toggle-collect), one run per job.
for job in PaintForm2 CopyFrame586x392 LoadForm2 StillClassic SlideFrameClassic DrawnClassic StillRound \
           SlideFrameRound DrawnRound; do
  echo "bench: counting the instructions of $job" >&2
  valgrind --tool=callgrind --collect-atstart=no "--toggle-collect=*Counted$job*" \
    --callgrind-out-file="$results/counted.$job" "$build_dir/bench/count-instructions" >/dev/null 2>&1
done

python3 - "$results" <<'PY'
import glob
import json
import os
import sys

NS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
rows = []
for path in sorted(glob.glob(os.path.join(sys.argv[1], "*.json"))):
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            rows.append((b["name"], b["real_time"] * NS[b["time_unit"]], b["iterations"]))


def shown(ns):
    for unit, scale in (("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.2f} {unit}"
    return f"{ns:.1f} ns"


print("| Benchmark | Time per iteration | Iterations |")
print("|---|---:|---:|")
for name, ns, iterations in rows:
    print(f"| {name} | {shown(ns)} | {iterations} |")
times = {name: ns for name, ns, _ in rows}
form, frame = times.get("BM_PaintForm2"), times.get("BM_CopyFrame586x392")
if form and frame:
    print(f"\nOne paint of the whole demo window = {form / frame:.1f} plain copies of a 586x392 frame")


def counted(job):
    with open(os.path.join(sys.argv[1], f"counted.{job}")) as f:
        for line in f:
            if line.startswith(("totals:", "summary:")):
                return int(line.split()[1])
    raise RuntimeError(f"no count for {job}")


paint, copy, load = counted("PaintForm2"), counted("CopyFrame586x392"), counted("LoadForm2")
print("\n| Job, done once after a warm-up | Instructions (callgrind) |")
print("|---|---:|")
for name, count in (("paint of the whole demo window (BM_PaintForm2)", paint),
                    ("plain copy of a 586x392 frame (BM_CopyFrame586x392)", copy),
                    ("load of the demo window (BM_LoadForm2)", load)):
    print(f"| {name} | {count:,} |")
print(f"\nBy instructions, one paint of the whole demo window = {paint / copy:.1f} plain frame copies")

print("\n| One paint of a switch | still (kept picture) | half-way through its slide | drawn whole |")
print("|---|---:|---:|---:|")
for kind, name in (("Classic", "classic 75x25"), ("Round", "round 60x25")):
    print(f"| {name} | {counted('Still' + kind):,} | {counted('SlideFrame' + kind):,} | {counted('Drawn' + kind):,} |")
PY
