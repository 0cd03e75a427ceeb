#!/usr/bin/env bash
# install_missing.sh PACKAGE...: installs with apt-get (through sudo when not root) those of
# the named Debian packages that are not installed yet; does nothing when all are there.
# --no-install-recommends keeps out what is not needed (the big soundfont among them).
set -euo pipefail
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
