#!/usr/bin/env bash
# check_installer.sh SETUP: the Windows installer in a wine prefix of its own, as a player
# uses it, for everyone ("setup.exe /S /AllUsers": Program Files\Kestrel) and for the player
# alone ("/S /CurrentUser": %LOCALAPPDATA%\Programs\Kestrel). Each installs kestrel.exe, the data
# set, the licence and the uninstaller, with a Start-menu entry and an entry in Add/Remove
# Programs. The installed game, started from another folder, saves a game in slot 1: the saved
# game and the settings land in %APPDATA%\Kestrel and nothing in the program's folder changes.
# The uninstaller removes the program, its entry and its shortcut, and keeps the saved game.
# Exit 77 (skipped) when SETUP was not made (scripts/build-windows.sh makes it).
set -uo pipefail
setup=$1
[ -f "$setup" ] || { echo "no $setup (scripts/build-windows.sh makes it): skipped"; exit 77; }
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
trap 'wineserver -k 2> /dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$WINEPREFIX"

cat > "$work/save.kst" << 'SCRIPT'
tick
expect screenState 2
set gameInProgress 1
set score 4711
set currentPlanet 3
set screenState 7
tick 2
click 60 380
expect dialogs ** SAVE Game **
click 230 130
expect dialogs
SCRIPT
drive=$WINEPREFIX/drive_c
for mode in AllUsers CurrentUser; do
  echo "--- /$mode"
  if [ "$mode" = AllUsers ]; then
    program=$drive/Program\ Files/Kestrel program_win='C:\Program Files\Kestrel' hive=HKLM
  else
    program=$(echo "$drive"/users/*/AppData/Local)/Programs/Kestrel hive=HKCU
    program_win="C:${program#"$drive"}" program_win=${program_win//\//\\}
  fi
  rm -rf "$drive"/users/*/AppData/Roaming/Kestrel
  wine "$setup" /S "/$mode" || fail "the installer ended with status $?"
  for file in kestrel.exe LICENSE.txt README.txt uninstall.exe kestrel-installed.txt Data/Levels; do
    [ -e "$program/$file" ] || fail "not installed in $program: $file"
  done
  shortcut=$(find "$drive" -name Kestrel.lnk -path '*Start Menu*' | head -n1)
  [ -n "$shortcut" ] || fail "no Start-menu entry"
  key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestrel"
  wine reg query "$key" /v UninstallString /reg:64 2> /dev/null | grep -q 'uninstall.exe' ||
    fail "no entry in Add/Remove Programs ($key)"
  snapshot() { (cd "$program" && find . -type f -exec md5sum {} + | sort); }
  snapshot > "$work/program.before"

  # The installed game from a folder of its own, headless: a game saved in slot 1.
  rm -rf "$work/elsewhere" && mkdir "$work/elsewhere"
  (cd "$work/elsewhere" && wine "$program_win\\kestrel.exe" --headless --script "$work/save.kst") \
    > "$work/game.txt" 2>&1 || { cat "$work/game.txt"; fail "the installed game's script failed"; }
  player=$(find "$drive/users" -maxdepth 4 -type d -path '*/AppData/Roaming/Kestrel' | head -n1)
  [ -n "$player" ] || { cat "$work/game.txt"; fail "no Kestrel folder in AppData"; }
  grep -q 'AppData\\Roaming\\Kestrel' "$work/game.txt" || fail "the game does not say where your files are"
  [ -f "$player/Data/SaveGame/Game1.sav" ] || fail "slot 1 was not saved under AppData"
  [ "$(od -An -v -tu4 -j0 -N4 "$player/Data/SaveGame/Game1.sav" | tr -d ' ')" = 4711 ] || fail "slot 1 holds another game"
  [ -f "$player/Kestrel.cfg" ] || fail "the settings are not under AppData"
  snapshot | diff "$work/program.before" - || fail "the game changed its own folder"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from"

  # The uninstaller runs from a copy of itself in the temporary folder: it is done when the
  # program's folder is gone.
  wine "$program_win\\uninstall.exe" /S "/$mode" || fail "the uninstaller ended with status $?"
  for _ in $(seq 600); do [ -e "$program" ] || break; sleep 0.1; done
  [ ! -e "$program" ] || { find "$program" | head; fail "the program's folder is still there"; }
  [ ! -e "$shortcut" ] || fail "the Start-menu entry is still there"
  wine reg query "$key" /reg:64 > /dev/null 2>&1 && fail "the entry in Add/Remove Programs is still there"
  [ -f "$player/Data/SaveGame/Game1.sav" ] || fail "the uninstaller took the saved game"
  echo "installed in ${program#"$drive"/}, saved slot 1 in ${player#"$drive"/}, uninstalled, the save kept"
done
