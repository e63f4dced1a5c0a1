#!/usr/bin/env bash
# Sets up what is missing, builds everything with warnings as errors, and runs every test.
# Needs no display: unit tests run on Qt's offscreen platform, end-to-end tests start Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci
