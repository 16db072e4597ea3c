#!/usr/bin/env bash
# Builds Vocato! with its tests and runs every test twice: in the developer
# build, and under AddressSanitizer and UndefinedBehaviorSanitizer. Every
# source of the program in the developer build is checked with clang-tidy
# (any finding fails it; the tidy preset checks the tests too). Last the Debian package is built in a release build of its own
# and checked.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in dev sanitize; do
  echo "=== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset tests"
  ctest --preset "$preset" -j "$jobs"
  if [ "$preset" = dev ]; then
    echo "=== clang-tidy"
    scripts/tidy.sh --no-tests out/dev
  fi
done
echo "=== Debian package"
scripts/package_test.sh
