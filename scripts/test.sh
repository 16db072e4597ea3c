#!/usr/bin/env bash
# Builds Vocato! with its tests and runs every test twice: in the developer
# build, and under AddressSanitizer and UndefinedBehaviorSanitizer. Then
# every source is checked with clang-tidy (a build of the tidy preset; any
# finding fails it). Last the Debian package is built in a release build of
# its own and checked.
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
done
echo "=== clang-tidy"
cmake --preset tidy >/dev/null
cmake --build --preset tidy -j "$jobs"
echo "=== Debian package"
scripts/package_test.sh
