#!/usr/bin/env bash
# Sets up and builds everything, then runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --test-dir "${KESTREL_BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
