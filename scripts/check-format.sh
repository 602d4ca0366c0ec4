#!/usr/bin/env bash
# Fails when a C++ file the repository tracks differs from the checked-in .clang-format; `clang-format -i FILE`
# mends one.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
