#!/usr/bin/env bash
# The layer check on small made-up trees: it passes includes of the own and lower layers and
# fails, naming file and line, on an upward include, an unknown folder and a loose file.
set -euo pipefail
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/src/gfx" "$tree/src/ui" "$tree/src/platform/sdl"
printf '#include "gfx/frame.h"\n#include "platform/platform.h"\n#include <vector>\n' >"$tree/src/ui/text.cpp"
printf '#include "platform/platform.h"\n#include "base/game_palette.h"\n' >"$tree/src/platform/sdl/sdl_backend.cpp"
printf '#pragma once\n' >"$tree/src/gfx/frame.h"
"$check" "$tree/src" >/dev/null || { echo "a tree that keeps to the order was refused"; exit 1; }

expect_failure() {  # what to add, the message expected
  local out
  if out=$("$check" "$tree/src" 2>&1); then
    echo "accepted $1"
    exit 1
  fi
  grep -qF -- "$2" <<<"$out" || { echo "for $1 expected '$2' in:"; echo "$out"; exit 1; }
}

printf '#include "gfx/frame.h"\n\n  #  include "ui/text.h"\n' >"$tree/src/gfx/frame.cpp"
expect_failure "an upward include" 'gfx/frame.cpp:3: #include "ui/text.h": gfx may not include ui'
rm "$tree/src/gfx/frame.cpp"

printf '#include "tools/thing.h"\n' >"$tree/src/ui/thing.cpp"
expect_failure "an include of no layer" "ui/thing.cpp:1: #include \"tools/thing.h\": 'tools' is not a layer"
rm "$tree/src/ui/thing.cpp"

mkdir -p "$tree/src/misc" && printf '\n' >"$tree/src/misc/a.h"
expect_failure "an unknown folder" "misc/a.h: folder 'misc' is not a layer"
rm -r "$tree/src/misc"

printf '#include "frame.h"\n' >"$tree/src/ui/near.cpp"
expect_failure "an include without its folder" 'ui/near.cpp:1: #include "frame.h" names no layer folder'
rm "$tree/src/ui/near.cpp"

printf '\n' >"$tree/src/loose.cpp"
expect_failure "a file outside the folders" "loose.cpp: a source file belongs in one of the layer folders"
echo "the layer check passes and refuses what it should"
