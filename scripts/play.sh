#!/usr/bin/env bash
# Sets up, builds and starts the game in run/ (the player's folder: saved games,
# Kestrel.cfg and edited levels there are never overwritten).
set -euo pipefail
cd "$(dirname "$0")/.."
# Only the program and the data set: the tests are scripts/test.sh's.
scripts/setup.sh kestrel dataset
mkdir -p run
# Copy the data set the first time; later add only files that are missing.
cp -rn build/Data run/
mkdir -p run/Data/SaveGame
exec build/kestrel --root run "$@"
