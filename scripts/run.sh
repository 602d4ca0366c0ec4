#!/usr/bin/env bash
# Builds Vorda and shows the demo turn: the whole document as vorda-cli reads it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
cmake --build build/release -j "$(nproc)" --target vorda-cli >&2
build/release/src/cli/vorda-cli dump examples/demo/XK7T12.K3 "$@"
