#!/usr/bin/env bash
# Draws the README's pictures with the project's own form tool: the demo's window, and the
# example of the themed look beside the classic one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target duoflip-form
tool=build/release/tools/duoflip-form/duoflip-form
"$tool" render demo/Main.dfm.txt docs/demo.png
[ -f examples/themed.dfm.txt ] && "$tool" render examples/themed.dfm.txt docs/themed.png
echo "pictures written to docs/"
