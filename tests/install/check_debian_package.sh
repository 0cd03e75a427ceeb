#!/usr/bin/env bash
# check_debian_package.sh BUILD_DIR VERSION [BUILD_TYPE]: builds the Debian package with cpack; it must be
# named after VERSION, list the installed files (the program in /usr/games, the whole data set,
# icons, desktop entry, AppStream file, man page, documents), depend on SDL2, SDL2_mixer and a
# General MIDI soundfont, pass lintian without an error (a Release build without a hardening
# tag), and its program must find its data set.
# Exit 77 (skipped) without dpkg-deb or lintian, that is on a system that is not Debian's.
set -uo pipefail
build=$1 version=$2 build_type=${3:-}
for tool in dpkg-deb lintian; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(find "$work" -maxdepth 1 -name "kestrel_${version}_*.deb" | head -n1)
[ -n "$deb" ] || { ls "$work"; fail "no package kestrel_${version}_*.deb"; }

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' | sort > "$work/contents"
expected=(/usr/games/kestrel /usr/share/applications/org.kestrel_game.Kestrel.desktop
          /usr/share/metainfo/org.kestrel_game.Kestrel.metainfo.xml /usr/share/man/man6/kestrel.6.gz
          /usr/share/doc/kestrel/README.md /usr/share/doc/kestrel/LICENSE /usr/share/doc/kestrel/copyright
          /usr/share/doc/kestrel/changelog.gz)
for size in 16 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/kestrel.png"); done
while IFS= read -r file; do expected+=("/usr/share/kestrel/Data/${file#./}"); done \
  < <(cd "$build/Data" && find . -type f ! -name .complete)
missing=0
for file in "${expected[@]}"; do
  grep -qxF "$file" "$work/contents" || { echo "not in the package: $file"; missing=1; }
done
[ "$missing" -eq 0 ] || fail "files missing from the package"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for want in libsdl2-2.0-0 libsdl2-mixer-2.0-0 timgm6mb-soundfont; do
  grep -qw -- "$want" <<< "$depends" || fail "the package does not depend on $want"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

# With its informational tags too, which name a program built without hardening.
lintian --fail-on error --display-info "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$work/lintian.txt"
[ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian finds errors"
if [ "$build_type" = Release ] && grep -q 'hardening-' "$work/lintian.txt"; then
  fail "lintian finds the Release program not hardened"
fi

# The packaged program, unpacked anywhere, finds the data set beside it.
dpkg-deb -x "$deb" "$work/root"
mkdir -p "$work/home"
printf 'tick\nexpect screenState 2\n' > "$work/start.kst"
(cd "$work" && HOME=$work/home XDG_DATA_HOME='' "$work/root/usr/games/kestrel" --headless --script "$work/start.kst" \
   2> "$work/stderr") || { cat "$work/stderr"; fail "the packaged program does not start"; }
grep -qF "the data set is read from $work/root/usr/share/kestrel/Data" "$work/stderr" \
  || { cat "$work/stderr"; fail "the packaged program does not find its data set"; }
echo "debian package passed"
