#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing "${program_packages[@]}"
[ -f build/build.ninja ] || cmake --preset release
cmake --build --preset release --target brimvex
exec build/brimvex "$@"
