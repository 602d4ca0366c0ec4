#!/usr/bin/env bash
# Builds Vorda and opens the demo turn in the desktop program. Without a display it prints the demo turn's
# character report with vorda-cli instead (run it under xvfb-run to start the window anyway).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
cmake --build build/release -j "$(nproc)" --target vorda vorda-cli >&2
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/src/app/vorda examples/demo/XK7T12.K3 "$@"
fi
echo "No display: showing the demo turn's report with vorda-cli." >&2
exec build/release/src/cli/vorda-cli report examples/demo/XK7T12.K3 "$@"
