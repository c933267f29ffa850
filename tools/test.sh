#!/usr/bin/env bash
# Checks the sources' layout, then builds every configuration from scratch and runs the whole suite:
# the debug build, the fuzz targets under clang, then everything again under AddressSanitizer + UBSan.
# Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

# The tree is kept in one layout (.clang-format); tools/format.sh puts a change into it.
bash tools/format.sh --check

for preset in dev fuzz asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
