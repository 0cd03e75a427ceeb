#!/usr/bin/env bash
# Sets up and builds everything, then runs the whole test suite. KESTREL_CTEST_ARGS adds
# arguments to ctest, for example "-LE long" to leave out the tests labelled long.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# shellcheck disable=SC2086
ctest --test-dir "${KESTREL_BUILD_DIR:-build}" --output-on-failure -j "$(nproc)" ${KESTREL_CTEST_ARGS:-}
