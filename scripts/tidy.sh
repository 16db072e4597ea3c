#!/usr/bin/env bash
# Checks every source of a build with clang-tidy (.clang-tidy) from its
# compile commands, without compiling anything again; any finding fails it.
# The build (out/dev unless another is named) must have been built, so that
# its generated headers exist.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-out/dev}
python3 -c 'import json, sys
for entry in json.load(open(sys.argv[1])):
    print(entry["file"])' "$build/compile_commands.json" | sort -u |
  xargs -P "$(nproc)" -n 1 clang-tidy --quiet --warnings-as-errors='*' \
    --extra-arg=-Wno-unknown-warning-option -p "$build"
