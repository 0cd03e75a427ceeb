#!/usr/bin/env bash
# check_desktop_files.sh DESKTOP_ENTRY METAINFO VERSION: the desktop entry and the AppStream file
# must pass their validators, and the AppStream file's newest release must be VERSION.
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
exit $failed
