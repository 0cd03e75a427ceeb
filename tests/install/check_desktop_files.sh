#!/usr/bin/env bash
# check_desktop_files.sh DESKTOP_ENTRY METAINFO VERSION: the desktop entry and the AppStream file
# must pass their validators, the AppStream file's newest release must be VERSION and it must
# name the controls and the content rating; the entry names the window's class.
# Exit 77 (skipped) when a validator is not installed.
set -uo pipefail
desktop=$1 metainfo=$2 version=$3
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
failed=0
desktop-file-validate "$desktop" || { echo "FAIL: desktop-file-validate $desktop"; failed=1; }
appstreamcli validate --no-net "$metainfo" || { echo "FAIL: appstreamcli validate $metainfo"; failed=1; }
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || { echo "FAIL: the newest release is $newest, the project's version $version"; failed=1; }
# A software centre says the game plays with a keyboard, a mouse and a controller, and rates it.
for control in keyboard pointing gamepad; do
  grep -q "<control>$control</control>" "$metainfo" || { echo "FAIL: no <control>$control</control>"; failed=1; }
done
grep -q '<recommends>' "$metainfo" || { echo "FAIL: no <recommends>"; failed=1; }
grep -q '<content_rating type="oars-1.1">' "$metainfo" || { echo "FAIL: no content rating"; failed=1; }
# The window's class is the entry's name, so that a dock ties the window to its launcher.
grep -qx "StartupWMClass=$(basename "$desktop" .desktop)" "$desktop" || { echo "FAIL: no StartupWMClass"; failed=1; }
exit $failed
