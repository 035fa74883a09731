#!/bin/bash
# menu-demo run headless as a developer runs it, on a copy of the build's game root: 300 frames of a scripted
# file take 5 s and exit 0 without a sanitizer report, an error line or a refused settings line, --probe prints
# the Enter in the frame the script presses it, and a bad line of the script is refused with the file and the line.
set -u
program=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/Data"
cat > "$work/Data/events.txt" <<'EVENTS'
# The second button, Enter on it, back with Backspace; the pad's hat and a click.
10 key-down Down
12 key-up Down
30 key-down Return
32 key-up Return
80 key-down Backspace
82 key-up Backspace
100 hat down
104 hat centre
120 mouse-down
122 mouse-up
EVENTS
printf '10 key-down Down\n12 key-down NoSuchKey\n' > "$work/Data/bad.txt"
export TARVOS_HEADLESS=1 SDL_AUDIODRIVER=dummy TARVOS_PREFS_FILE="$work/preferences"
failed=0
fail() { echo "FAIL: $*"; failed=1; }
reports() { grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$1"; }

started=$(date +%s%N)
"$program" --data "$work/Data" --frames 300 --events events.txt > "$work/out" 2> "$work/err"
status=$?
# Its frames keep to 60 a second of real time: 300 of them take 5 s, however fast each is drawn.
took=$(( ($(date +%s%N) - started) / 1000000 ))
[ $took -ge 4900 ] || fail "300 frames took $took ms, not 5 s"
[ $status -eq 0 ] || fail "the scripted run exits $status"
reports "$work/err" && fail "the scripted run reports a fault"
grep "^error: " "$work/err" && fail "the scripted run logs an error"
# It runs only the lines meant for it: the profile's control scripts' mouse lines are the game's.
grep "^Error " "$work/err" && fail "the scripted run refuses a line of its settings"

"$program" --data "$work/Data" --frames 300 --events events.txt --probe > "$work/probe" 2> "$work/err"
status=$?
[ $status -eq 0 ] || fail "the probed run exits $status"
reports "$work/err" && fail "the probed run reports a fault"
entered=$(awk '/^frame /{frame=$2} $0=="c_GIEnter 1"{print frame}' "$work/probe" | tr '\n' ' ')
[ "$entered" = "30 " ] || fail "c_GIEnter 1 is printed in the frames '$entered', not in frame 30 alone"
grep -q "^frame 299$" "$work/probe" || fail "the probe does not print 300 frames"

"$program" --data "$work/Data" --frames 10 --events bad.txt > "$work/out" 2> "$work/err"
status=$?
[ $status -eq 2 ] || fail "a bad script exits $status, not 2"
grep -q 'bad.txt:2: unknown key "NoSuchKey"' "$work/err" || fail "the refusal does not name the file and line: $(cat "$work/err")"

[ $failed -eq 0 ] && echo "menu-demo runs as scripted"
exit $failed
