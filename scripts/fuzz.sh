#!/bin/sh
# Fuzzes the form-stream reader and writer for a bounded time.
#
#   scripts/fuzz.sh [SECONDS]      (default 60)
#
# Builds a separate clang tree in build/fuzz, seeds the corpus with the demo's layout in both
# of its forms, and runs fuzz_formstream. Crashing inputs are kept in build/fuzz/artifacts/;
# the grown corpus stays in build/fuzz/corpus/ for the next run.
set -eu

seconds=${1:-60}
case $seconds in
  ''|*[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz

# libFuzzer's runtime comes with clang's compiler-rt package on Debian.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' > "$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update && apt-get install -y libclang-rt-14-dev
  else
    echo "$0: libFuzzer is missing; install it with: apt-get install libclang-rt-14-dev" >&2
    exit 1
  fi
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUOFLIP_FUZZ=ON -DDUOFLIP_BENCH=OFF -DBUILD_TESTING=OFF
# A form tool already built elsewhere (DUOFLIP_FORM) saves building the whole project again.
tool=${DUOFLIP_FORM:-}
if [ -z "$tool" ]; then
  cmake --build "$build" -j2 --target fuzz_formstream duoflip-form
  tool=$build/tools/duoflip-form/duoflip-form
else
  cmake --build "$build" -j2 --target fuzz_formstream
fi

seeds=$build/seeds
mkdir -p "$seeds" "$build/corpus" "$build/artifacts"
cp "$root/demo/Main.dfm.txt" "$seeds/Main.dfm.txt"
"$tool" convert "$root/demo/Main.dfm.txt" "$seeds/Main.bin"

# AddressSanitizer's defaults suit a program that runs once, not millions of inputs in one
# process: it keeps 256 MB of freed memory in quarantine to catch late uses, and records 30
# stack frames at every allocation and free. Under the fuzzer the memory grew to 800 MB and
# beyond, and the recording took much of the time. A small quarantine still catches a use
# soon after the free, where a reader's faults lie; two frames still name the allocating
# call (run a kept artifact again without these options for the full stacks). The fuzzer's
# own limits end a run whose memory grows anyway (a leak, or an input that makes the reader
# allocate without bound) as a failure, with its input kept.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=2:detect_leaks=1}"
"$build/fuzz/fuzz_formstream" -max_total_time="$seconds" -max_len=16384 \
  -rss_limit_mb=1024 -malloc_limit_mb=256 \
  -artifact_prefix="$build/artifacts/" "$build/corpus" "$seeds"
