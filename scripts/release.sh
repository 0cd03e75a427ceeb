#!/usr/bin/env bash
# release.sh: makes every download of a release in dist/, for the version of CMakeLists.txt's
# project (the one place it is written): the Debian package, the Windows zip and installer
# (scripts/build-windows.sh; the installer when that script makes one), the web bundle
# kestrel-<version>-web.tar.gz of dist/web (scripts/build-web.sh), the NEWS entry of the
# version as NEWS-<version>.txt, and SHA256SUMS of them all, which it checks itself.
# KESTREL_RELEASE_WINDOWS=0 or KESTREL_RELEASE_WEB=0 leaves a part out (a quick check).
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "release: $*" >&2; exit 1; }
version=$(sed -n 's/^project(Kestrel VERSION \([0-9][0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
echo "release $version"

# The NEWS entry of this version: its heading line up to the next heading.
news=$(awk -v heading="Kestrel $version" '$0 == heading {on = 1; print; next} /^Kestrel / {on = 0} on' NEWS)
[ -n "$news" ] || fail "NEWS has no entry \"Kestrel $version\""

mkdir -p dist
files=()
scripts/setup.sh kestrel dataset
cpack -G DEB --config build/CPackConfig.cmake -B build/release-deb > build/release-deb.log 2>&1 \
  || { cat build/release-deb.log; fail "cpack -G DEB"; }
deb="kestrel_${version}_$(dpkg --print-architecture).deb"
cp "build/release-deb/$deb" "dist/$deb" || fail "cpack made no $deb"
files+=("$deb")

if [ "${KESTREL_RELEASE_WINDOWS:-1}" != 0 ]; then
  KESTREL_WINDOWS_TESTS=${KESTREL_WINDOWS_TESTS:-0} scripts/build-windows.sh
  zip="kestrel-$version-windows-x64.zip" setup="kestrel-$version-windows-x64-setup.exe"
  [ -f "dist/$zip" ] || fail "scripts/build-windows.sh made no dist/$zip"
  files+=("$zip")
  if [ -f "dist/$setup" ]; then files+=("$setup"); else echo "release: no installer dist/$setup (left out)"; fi
fi

if [ "${KESTREL_RELEASE_WEB:-1}" != 0 ]; then
  scripts/build-web.sh
  [ -f dist/web/index.html ] || fail "scripts/build-web.sh made no dist/web"
  web="kestrel-$version-web.tar.gz"
  # The same bytes for the same page: names sorted, no owners, one time stamp.
  tar --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 -C dist -cf - web | gzip -9n > "dist/$web"
  files+=("$web")
fi

printf '%s\n' "$news" > "dist/NEWS-$version.txt"
files+=("NEWS-$version.txt")
(cd dist && sha256sum "${files[@]}" > SHA256SUMS && sha256sum --check --strict SHA256SUMS) \
  || fail "SHA256SUMS does not check"
echo "dist/: ${files[*]} SHA256SUMS"
