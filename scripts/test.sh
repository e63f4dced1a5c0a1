#!/usr/bin/env bash
# Sets up what is missing, builds everything with warnings as errors, and runs every test:
# the suites of the optimised build, the same suites under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded fuzzing run of the form-stream reader.
# Needs no display: unit tests run on Qt's offscreen platform, end-to-end tests start Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

echo "== build and test (warnings are errors)"
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci

echo "== build and test under the sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

echo "== fuzz the form-stream reader for ${DUOFLIP_FUZZ_SECONDS:-30} s"
DUOFLIP_FORM=build/ci/tools/duoflip-form/duoflip-form scripts/fuzz.sh "${DUOFLIP_FUZZ_SECONDS:-30}"
