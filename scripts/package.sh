#!/usr/bin/env bash
# Builds the Debian package of the release build and prints its path:
# out/release/vocato_VERSION_ARCH.deb, or in the build directory given.
# Install it with: apt install ./vocato_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-out/release}
scripts/install-deps.sh
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" >&2
rm -f "$build"/vocato_*.deb
(cd "$build" && cpack -G DEB >&2)
ls "$(realpath "$build")"/vocato_*.deb
