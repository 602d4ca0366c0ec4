#!/usr/bin/env bash
# Builds and runs every test: the release build with warnings as errors and its Debian package, then the clang build
# with AddressSanitizer and UndefinedBehaviorSanitizer, whose test run includes a short session of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
jobs=$(nproc)

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORDA_WERROR=ON >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure --timeout 300 -j "$jobs"
scripts/check-package.sh build/release

CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORDA_WERROR=ON \
  -DVORDA_SANITIZE=ON -DVORDA_CLANG_TIDY=ON -DVORDA_FUZZ=ON -DVORDA_BENCH=OFF \
  -DVORDA_FUZZ_SECONDS="${VORDA_FUZZ_SECONDS:-30}" >/dev/null
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure --timeout 600 -j "$jobs"
