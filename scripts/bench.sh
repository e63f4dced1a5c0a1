#!/usr/bin/env bash
# Builds the benchmarks of the optimised build, runs them all and prints one Markdown table
# (time per iteration, iterations) and how many plain frame copies one paint of the whole
# demo window costs.
# Usage: scripts/bench.sh [BUILD_DIR]   (default: the release preset's build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

targets=()
for source in bench/bench_*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done

if [ $# -ge 1 ]; then
  build_dir=$1
  cmake --build "$build_dir" -j2 --target "${targets[@]}" >&2
else
  build_dir=build/release
  cmake --preset release >/dev/null
  cmake --build --preset release --target "${targets[@]}" >&2
fi

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for target in "${targets[@]}"; do
  echo "bench: running $target" >&2
  QT_QPA_PLATFORM=offscreen "$build_dir/bench/$target" --benchmark_format=json >"$results/$target.json"
done

python3 - "$results"/*.json <<'PY'
import json
import sys

NS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
rows = []
for path in sys.argv[1:]:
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
PY
