#!/usr/bin/env bash
# The formatting check on small made-up trees: it passes a tree that follows the style,
# refuses one with an unformatted file and names it, in a git checkout only looks at what
# git tracks, and is skipped (77) without clang-format.
# Usage: tests/check_format_test.sh CHECK_SCRIPT STYLE_FILE
set -euo pipefail
check="$1"
style="$2"
command -v clang-format >/dev/null 2>&1 || { echo "clang-format is not installed"; exit 77; }
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

cp "$style" "$tree/.clang-format"
mkdir -p "$tree/src/ui" "$tree/tools"
printf '#pragma once\n\nint Sum(int a, int b);\n' >"$tree/src/ui/sum.h"
printf '#include "ui/sum.h"\n\nint Sum(int a, int b) { return a + b; }\n' >"$tree/src/ui/sum.cpp"
"$check" "$tree" >/dev/null || { echo "a tree that follows the style was refused"; exit 1; }

expect_failure() {  # what the tree holds, the file to be named
  local out
  if out=$("$check" "$tree" 2>&1); then
    echo "accepted $1"
    exit 1
  fi
  grep -qF -- "do not follow .clang-format (run clang-format -i on them): $2" <<<"$out" ||
    { echo "for $1 expected $2 to be named in:"; echo "$out"; exit 1; }
}

printf 'int  Twice(int a){return 2*a;}\n' >"$tree/tools/twice.cpp"
expect_failure "an unformatted file outside a checkout" tools/twice.cpp

if command -v git >/dev/null 2>&1; then
  git -C "$tree" init -q
  git -C "$tree" add .clang-format src
  "$check" "$tree" >/dev/null || { echo "an untracked unformatted file was checked"; exit 1; }
  git -C "$tree" add tools/twice.cpp
  expect_failure "a tracked unformatted file" tools/twice.cpp
fi

set +e
CLANG_FORMAT=kestrel-no-such-clang-format "$check" "$tree" >/dev/null
status=$?
set -e
((status == 77)) || { echo "without clang-format the check gave $status, not 77 (skipped)"; exit 1; }
echo "the formatting check passes and refuses what it should"
