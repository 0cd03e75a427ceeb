#!/usr/bin/env bash
# Fails when a C++ file does not follow .clang-format, naming every such file. The files are
# those git tracks in the checkout; outside a checkout (an unpacked source archive), those
# found in its source folders. Exits 77, which ctest counts as skipped, without clang-format.
# Usage: scripts/check_format.sh [source folder, default the one this script is in]
# CLANG_FORMAT names another clang-format than the one on the PATH.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
format="${CLANG_FORMAT:-clang-format}"

if ! command -v "$format" >/dev/null 2>&1; then
  echo "$format is not installed: the formatting is not checked (scripts/setup.sh installs it)"
  exit 77
fi
cd "$root"
# Without the style file clang-format would quietly check against its own default style.
[[ -f .clang-format ]] || { echo "no .clang-format in $(pwd)" >&2; exit 1; }

patterns=('*.cpp' '*.h' '*.cc' '*.hpp' '*.c')
files=()
if [[ "$(git rev-parse --show-toplevel 2>/dev/null)" == "$(pwd -P)" ]]; then
  while IFS= read -r -d '' file; do
    [[ -f "$file" ]] && files+=("$file")  # a tracked file deleted in the tree is no one's to check
  done < <(git ls-files -z -- "${patterns[@]}")
else
  folders=()
  for folder in src tools tests fuzz bench; do [[ -d "$folder" ]] && folders+=("$folder"); done
  if ((${#folders[@]} > 0)); then
    names=(-name "${patterns[0]}")
    for pattern in "${patterns[@]:1}"; do names+=(-o -name "$pattern"); done
    while IFS= read -r -d '' file; do files+=("$file"); done < <(find "${folders[@]}" -type f \( "${names[@]}" \) -print0 | sort -z)
  fi
fi
if ((${#files[@]} == 0)); then
  echo "no C++ files found in $(pwd)" >&2
  exit 1
fi

if report=$("$format" --dry-run -Werror "${files[@]}" 2>&1); then
  echo "${#files[@]} files follow .clang-format"
  exit 0
fi
echo "$report" >&2
mapfile -t unformatted < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
if ((${#unformatted[@]} > 0)); then
  echo "${#unformatted[@]} file(s) do not follow .clang-format (run clang-format -i on them): ${unformatted[*]}" >&2
else
  echo "$format failed" >&2
fi
exit 1
