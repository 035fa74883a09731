#!/usr/bin/env bash
# The Direct3D self-test headless and in an SDL window on the offscreen driver: each checks its frame's
# elements and reads its TGA back; both frames are the same, and the file is an uncompressed 32-bit TGA of
# the frame's size, top row first.
set -euo pipefail
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$tool" --out "$work/headless.tga"
SDL_VIDEODRIVER=offscreen "$tool" --window --out "$work/window.tga"
cmp "$work/headless.tga" "$work/window.tga"
header="$(od -An -tu1 -N18 "$work/headless.tga" | tr -s ' \n' ' ')"
[ "$header" = " 0 0 2 0 0 0 0 0 0 0 0 0 64 0 64 0 32 40 " ] || { echo "header:$header"; exit 1; }
[ "$(stat -c %s "$work/headless.tga")" -eq $((18 + 64 * 64 * 4)) ]
# The top row starts in the first clear rectangle (200, 60, 30), written blue first.
[ "$(od -An -tu1 -j18 -N4 "$work/headless.tga" | tr -s ' ')" = " 30 60 200 255" ]

if "$tool" --size 10 2>/dev/null; then exit 1; fi
echo "d3d8-selftest passed headless and in a window"
