#!/usr/bin/env bash
# Packs a small folder stored and with LZO, lists both archives and unpacks them again.
set -euo pipefail
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src/v" "$work/Archives"
printf 'run b.con\n' >"$work/src/a.con"
seq 1 20000 >"$work/src/v/numbers.txt"
: >"$work/src/v/empty.con"

for mode in "" "--lzo"; do
  rm -rf "$work/out"
  "$tool" pack $mode --align 512 --id game2 "$work/src" "$work/Archives/objects.tpa"
  listing="$("$tool" list "$work/Archives/objects.tpa")"
  grep -q '^archive id 0x7a5e1002' <<<"$listing"
  grep -q ' objects/v/numbers.txt$' <<<"$listing"
  "$tool" extract "$work/Archives/objects.tpa" "$work/out"
  diff -r "$work/src" "$work/out/objects"
done

# Usage errors and unreadable archives fail with a message.
if "$tool" pack --bogus 2>/dev/null; then exit 1; fi
if "$tool" list "$work/src/a.con" 2>/dev/null; then exit 1; fi
echo "tpa-pack round trip passed"
