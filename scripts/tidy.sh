#!/usr/bin/env bash
# Checks the sources of a build with clang-tidy (.clang-tidy) from its
# compile commands, without compiling anything again; any finding fails it.
# The build (out/dev unless another is named) must have been built, so that
# its generated headers exist. With --no-tests the test files (*_test.cpp
# and tests/) are left out: CI does that to stay quick on two cores, and the
# tidy preset checks them with everything else.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=yes
if [ "${1:-}" = --no-tests ]; then
  tests=no
  shift
fi
build=${1:-out/dev}
python3 -c 'import json, sys
for entry in json.load(open(sys.argv[1])):
    path = entry["file"]
    if sys.argv[2] == "yes" or not (path.endswith("_test.cpp") or "/tests/" in path):
        print(path)' "$build/compile_commands.json" "$tests" | sort -u |
  xargs -P "$(nproc)" -n 1 clang-tidy --quiet --warnings-as-errors='*' \
    --extra-arg=-Wno-unknown-warning-option -p "$build"
