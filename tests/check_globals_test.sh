#!/usr/bin/env bash
# The global check on small made-up libraries: it passes one whose only mutable global is a
# listed record beside its constants, and fails, naming the object, on each kind of stray
# global (plain, zero-filled, file-local, a function's static, an inline variable of a
# header, thread-local, a pointer to constants) and on a listed name that no library defines.
#
#   check_globals_test.sh CHECK_SCRIPT C++_COMPILER AR
set -euo pipefail
check=$1 cxx=$2 ar=$3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

library() {  # name, source text...: compiles the sources into tree/name.a
  local name=$1 i=0
  shift
  rm -f "$tree/$name.a"
  for source in "$@"; do
    printf '%s\n' "$source" >"$tree/${name}_$i.cpp"
    "$cxx" -std=c++20 -O2 -c "$tree/${name}_$i.cpp" -o "$tree/${name}_$i.o"
    "$ar" qc "$tree/$name.a" "$tree/${name}_$i.o"
    i=$((i + 1))
  done
}

records='struct Record { int a = 0; char text[8] = "seven"; };
Record known;
const int kTable[3] = {1, 2, 3};
constexpr const char* kNames[] = {"one", "two"};
const char* const* Names() { return kNames; }
int Constant() { static const int k = 3; return k + kTable[1]; }'
printf '# a comment, and a blank line\n\nknown\n' >"$tree/known.txt"

library good "$records"
"$check" "$tree/known.txt" "$tree/good.a" >/dev/null || {
  echo "a library whose only mutable global is a listed record was refused:"
  "$check" "$tree/known.txt" "$tree/good.a" || true
  exit 1
}

expect_failure() {  # what it is, the name expected in the message, the stray source
  local out
  library stray "$records" "$3"
  if out=$("$check" "$tree/known.txt" "$tree/good.a" "$tree/stray.a" 2>&1); then
    echo "accepted $1"
    exit 1
  fi
  grep -qF -- "stray.a(stray_1.o): mutable global '$2'" <<<"$out" || { echo "for $1 expected '$2' in:"; echo "$out"; exit 1; }
}

while IFS='|' read -r what name source; do
  expect_failure "$what" "$name" "$source"
done <<'EOF'
a plain global|strayCounter|int strayCounter = 7;
a zero-filled global|strayBuffer|char strayBuffer[64];
a file-local global|(anonymous namespace)::hidden|namespace { int hidden = 5; } int Peek() { return hidden++; }
a static of a file|tally|static int tally; int Tally() { return ++tally; }
a function's static|Count()::calls|int Count() { static int calls = 0; return ++calls; }
an inline variable of a header|shared|inline int shared = 1; int* Shared() { return &shared; }
a thread-local global|perThread|thread_local int perThread = 2; int* PerThread() { return &perThread; }
a pointer to constants|current|const char* current = "text";
a global in a namespace|game::(anonymous namespace)::level|namespace game { namespace { int level = 3; } int Level() { return level++; } }
EOF

printf 'known\nforgotten\n' >"$tree/stale.txt"
if out=$("$check" "$tree/stale.txt" "$tree/good.a" 2>&1); then
  echo "accepted a listed name that no library defines"
  exit 1
fi
grep -qF "'forgotten' is defined by none of the libraries" <<<"$out" || { echo "for a stale name:"; echo "$out"; exit 1; }

if "$check" "$tree/known.txt" "$tree/missing.a" >/dev/null 2>&1; then
  echo "accepted a library that is not there"
  exit 1
fi
echo "the global check passes records and refuses what it should"
