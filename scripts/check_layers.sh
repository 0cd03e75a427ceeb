#!/usr/bin/env bash
# Fails on any #include "..." under src/ that reaches a higher layer than the file's own
# folder. A folder may include its own headers and those of the folders listed before it.
# Usage: scripts/check_layers.sh [source folder, default src/ beside this script]
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

# Lowest first.
layers=(formats base platform core gfx audio ui campaign game enemies editor screens app)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

failures=0
fail() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

# Every file in a folder that is no layer is wrong too, or it would escape the check.
while IFS= read -r -d '' file; do
  relative="${file#"$src"/}"
  folder="${relative%%/*}"
  if [[ "$relative" != */* ]]; then
    fail "$relative" "a source file belongs in one of the layer folders"
    continue
  fi
  if [[ -z "${rank[$folder]+set}" ]]; then
    fail "$relative" "folder '$folder' is not a layer"
    continue
  fi
  line=0
  while IFS= read -r text || [[ -n "$text" ]]; do
    line=$((line + 1))
    [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]] || continue
    included="${BASH_REMATCH[1]}"
    if [[ "$included" != */* ]]; then
      fail "$relative:$line" "#include \"$included\" names no layer folder"
      continue
    fi
    target="${included%%/*}"
    if [[ -z "${rank[$target]+set}" ]]; then
      fail "$relative:$line" "#include \"$included\": '$target' is not a layer"
    elif ((rank[$target] > rank[$folder])); then
      fail "$relative:$line" "#include \"$included\": $folder may not include $target (higher layer)"
    fi
  done <"$file"
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((failures > 0)); then
  echo "$failures include(s) against the layer order: ${layers[*]}" >&2
  exit 1
fi
echo "layers hold: ${layers[*]}"
