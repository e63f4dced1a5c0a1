#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run-demo: no display available: set DISPLAY (X11) or WAYLAND_DISPLAY to show the demo window" >&2
  echo "run-demo: (without one, 'xvfb-run scripts/run-demo.sh' runs it on a virtual screen)" >&2
  exit 1
fi
cmake --preset release >/dev/null
cmake --build --preset release --target duoflip-demo
exec build/release/demo/duoflip-demo
