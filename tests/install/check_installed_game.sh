#!/usr/bin/env bash
# check_installed_game.sh BUILD_DIR SCRIPT: installs the build into a temporary prefix and plays
# SCRIPT with the installed program, headless, from an empty folder, with HOME and XDG_DATA_HOME
# in temporary folders. The installed files must all be there; the game must start from the
# installed data set and play as the same program does in a portable folder (--root); its saved
# game, settings, screenshot and edited level must land in $XDG_DATA_HOME/kestrel and be read
# back from there; and nothing below the prefix may change.
set -uo pipefail
build=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

# --- what is installed
for file in bin/kestrel share/applications/org.kestrel_game.Kestrel.desktop \
            share/metainfo/org.kestrel_game.Kestrel.metainfo.xml share/man/man6/kestrel.6 \
            share/doc/kestrel/README.md share/doc/kestrel/LICENSE; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/kestrel" ] || fail "bin/kestrel is not executable"
diff -r --exclude=.complete --exclude=SaveGame "$build/Data" "$prefix/share/kestrel/Data" \
  || fail "share/kestrel/Data is not the build's data set"
# Each icon an RGBA PNG of its folder's size (the IHDR chunk: width, height, depth 8, colour type 6).
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kestrel.png
  [ -f "$icon" ] || fail "no icon of $size pixels"
  header=$(od -An -v -tu1 -j16 -N10 "$icon" | tr -s ' ' | sed 's/^ //')
  [ "$header" = "0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255)) 8 6" ] \
    || fail "icon $size: header $header"
done

snapshot() { (cd "$prefix" && find . -printf '%y %m %s %T@ %p\n' | sort && find . -type f -exec md5sum {} + | sort); }
snapshot > "$work/prefix.before"

# --- the installed game, started from an empty folder
home=$work/home xdg=$work/xdg empty=$work/empty
mkdir -p "$home" "$empty"
(cd "$empty" && HOME=$home XDG_DATA_HOME=$xdg "$prefix/bin/kestrel" --headless --script "$script" \
   --trace "$work/installed.trace" 2> "$work/installed.stderr")
status=$?
cat "$work/installed.stderr"
[ "$status" -eq 0 ] || fail "the installed game ended with status $status"
player=$xdg/kestrel
grep -qF "are in $player; the data set is read from $prefix/share/kestrel/Data" "$work/installed.stderr" \
  || fail "the start-up line does not name the player's folder and the data set"
HOME=$home XDG_DATA_HOME=$xdg "$prefix/bin/kestrel" --help | grep -qF "are in $player;" \
  || fail "--help does not name the player's folder"

[ "$(stat -c %s "$player/Data/SaveGame/Game2.sav" 2> /dev/null)" = 487 ] || fail "no saved game in $player"
[ -f "$player/Kestrel.cfg" ] || fail "no Kestrel.cfg in $player"
[ -f "$player/title.png" ] || fail "no screenshot in $player"
level=$player/Data/Levels/Level03.dat
[ -f "$level" ] || fail "the edited level is not in $player"
[ "$(od -An -tu1 -j9 -N1 "$level" | tr -d ' ')" = 24 ] || fail "the edited level lost its tile"
[ "$(cmp -l "$level" "$prefix/share/kestrel/Data/Levels/Level03.dat" | wc -l)" = 1 ] \
  || fail "the edited level differs from the installed one in more than the dropped tile"
[ "$(grep -c ' write Data/Levels/Level03.dat 2104' "$work/installed.trace")" = 2 ] || fail "the level was not saved twice"
grep -q ' sound ' "$work/installed.trace" || fail "no sound was heard"
[ -z "$(ls -A "$empty")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$empty")"
[ -z "$(ls -A "$home")" ] || fail "the game wrote into HOME although XDG_DATA_HOME is set"
snapshot > "$work/prefix.after"
diff "$work/prefix.before" "$work/prefix.after" > /dev/null || fail "the prefix changed: $(diff "$work/prefix.before" "$work/prefix.after")"

# --- the same program with --root keeps the portable layout, and plays alike
portable=$work/portable
mkdir -p "$portable"
cp -r "$prefix/share/kestrel/Data" "$portable/Data"
mkdir -p "$portable/Data/SaveGame"
(cd "$empty" && HOME=$home XDG_DATA_HOME=$work/xdg-unused "$prefix/bin/kestrel" --headless --root "$portable" \
   --script "$script" --trace "$work/portable.trace" 2> "$work/portable.stderr") || fail "the portable game failed"
grep -qF "playing in $portable:" "$work/portable.stderr" || fail "the portable start-up line does not name its folder"
[ ! -e "$work/xdg-unused" ] || fail "the portable game made a folder in XDG_DATA_HOME"
[ "$(stat -c %s "$portable/Data/SaveGame/Game2.sav" 2> /dev/null)" = 487 ] || fail "the portable save is not in its folder"
cmp "$portable/Data/Levels/Level03.dat" "$level" || fail "the portable edit differs"
cmp "$portable/title.png" "$player/title.png" || fail "the installed game draws its title menu differently"
diff "$work/portable.trace" "$work/installed.trace" || fail "the installed game played differently from the portable one"
echo "installed game passed"
