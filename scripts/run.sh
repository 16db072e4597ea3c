#!/usr/bin/env bash
# Builds Vocato! (release) and starts it in this terminal. Arguments are
# passed to vocato, e.g. --home DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec out/release/vocato "$@"
