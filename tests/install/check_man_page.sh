#!/usr/bin/env bash
# check_man_page.sh KESTREL MAN_PAGE: every option and every command of the runner that
# `kestrel --help` names is in the man page.
set -uo pipefail
kestrel=$1 page=$2
help=$("$kestrel" --help) || { echo "FAIL: kestrel --help"; exit 1; }
# The man page writes a dash as \-.
text=$(sed 's/\\-/-/g' "$page")
failed=0
for option in $(grep -oE -- '--[a-z][a-z-]*' <<< "$help" | sort -u); do
  grep -qF -- "$option" <<< "$text" || { echo "FAIL: the man page does not name $option"; failed=1; }
done
commands=$(tr '\n' ' ' <<< "$help" | grep -oE '\(commands:[^)]*\)' | sed 's/(commands://; s/)//')
[ -n "$commands" ] || { echo "FAIL: --help names no commands"; exit 1; }
for command in $commands; do
  grep -qwF -- "$command" <<< "$text" || { echo "FAIL: the man page does not name the runner's $command"; failed=1; }
done
[ "$failed" = 0 ] && echo "the man page names every option and command"
exit $failed
