#!/usr/bin/env bash
# The game's mutable globals are its state records: lists every writable object that the
# given static libraries define (nm: the .data, .bss and thread-local sections, common
# symbols; constants sit in .rodata and .data.rel.ro) and fails, naming it and its object
# file, on one that is not in the list of known records. An entry of the list that no
# library defines any more fails too, so the list stays the list of what there is.
#
#   check_globals.sh KNOWN_RECORDS_FILE LIBRARY.a...
#
# NM names the nm to use (default nm).
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 KNOWN_RECORDS_FILE LIBRARY.a..." >&2
  exit 2
fi
known_file=$1
shift
nm=${NM:-nm}
[ -f "$known_file" ] || { echo "no list of known records at $known_file" >&2; exit 2; }

# One record name a line; '#' starts a comment.
known=$(sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e 's/^[[:space:]]*//' "$known_file" | grep -v '^$' || true)

found=""
for library in "$@"; do
  [ -f "$library" ] || { echo "no library at $library" >&2; exit 2; }
  # sysv format: name|value|class|type|size|line|section, one object file after another.
  listing=$("$nm" -C --defined-only -f sysv "$library") || { echo "$nm could not read $library" >&2; exit 2; }
  found+=$(awk -F'|' -v library="$(basename "$library")" '
    # GNU nm names a member "Symbols from lib.a[x.o]:", llvm-nm "Symbols from x.o:".
    /^Symbols from / {
      member = $0; sub(/^Symbols from /, "", member); sub(/:$/, "", member)
      if (match(member, /\[[^]]*\]$/)) member = substr(member, RSTART + 1, RLENGTH - 2)
      next
    }
    NF < 7 { next }
    {
      name = $1; class = $3; section = $7
      gsub(/^[ \t]+|[ \t]+$/, "", name); gsub(/[ \t]/, "", class); gsub(/[ \t]/, "", section)
      writable = section ~ /^\.(data|bss|tdata|tbss)(\.|$)/ && section !~ /^\.data\.rel\.ro/
      if (class == "C" || section == "*COM*") writable = 1
      if (!writable) next
      # What the compiler adds: guards of local statics, the personality routine, the
      # sanitizers and the coverage counters.
      if (name ~ /^(guard variable for |DW\.ref\.|__odr_asan|__asan|__ubsan|__sancov|__gcov|__llvm|\.L)/) next
      print library "(" member ")\t" name
    }' <<<"$listing")
  found+=$'\n'
done
found=$(grep -v '^$' <<<"$found" | sort -u || true)
[ -n "$found" ] || { echo "no writable object at all in $*: nm's output was not understood" >&2; exit 2; }

status=0
while IFS=$'\t' read -r where name; do
  if ! grep -qxF -- "$name" <<<"$known"; then
    echo "$where: mutable global '$name' is no state record; make it a field of its subsystem's record, or a record listed in $(basename "$known_file")"
    status=1
  fi
done <<<"$found"
names=$(cut -f2 <<<"$found")
while IFS= read -r name; do
  [ -n "$name" ] || continue
  if ! grep -qxF -- "$name" <<<"$names"; then
    echo "$(basename "$known_file"): '$name' is defined by none of the libraries; take it off the list"
    status=1
  fi
done <<<"$known"
[ $status = 0 ] && echo "every mutable global of $# libraries is on the list of known records ($(wc -l <<<"$found") objects)"
exit $status
