#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display.
#   ./test.sh [release|sanitize] [ctest options, such as -R Step5]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

preset=release
case "${1:-}" in release | sanitize) preset=$1 && shift ;; esac

install_missing "${program_packages[@]}" "${test_packages[@]}"
cmake --preset "$preset" -DBRIMVEX_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR="${WARNINGS_AS_ERRORS:-OFF}"
cmake --build --preset "$preset"
scripts/with-postgres.sh ctest --preset "$preset" --parallel "$(nproc)" "$@"
