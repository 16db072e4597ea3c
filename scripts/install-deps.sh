#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, or names the
# ones that are missing when they cannot be installed from here. Packages
# named as arguments are added, for the optional builds:
# `scripts/install-deps.sh clang libclang-rt-dev` for the fuzz preset.
set -euo pipefail

# mandoc checks the manual page, bash-completion runs the completion's test,
# dpkg-dev (with file) computes the Debian package's dependencies, cmark
# reads the Markdown résumé back in its tests, Pango and Cairo typeset the
# PDF résumé in a DejaVu font, poppler-utils reads it back in its tests, and
# chromium loads and prints the HTML résumé in its tests; Google Benchmark
# builds the benchmarks, which the developer build compiles so that none rots.
packages=(cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev libgmock-dev tmux ncurses-term
  clang-tidy nlohmann-json3-dev python3-jsonschema mandoc bash-completion dpkg-dev file
  libcmark-dev libpango1.0-dev libcairo2-dev fonts-dejavu-core poppler-utils chromium libbenchmark-dev "$@")

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing ${missing[*]} ..."
DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y -qq "${missing[@]}"
