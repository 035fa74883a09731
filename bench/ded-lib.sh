# Steps the whole-process server benches share (sourced by bench/ded-idle, bench/ded-bots and
# bench/loopback-tick): where the program and its Data/ are, a work folder and the processes that go with it,
# processor time from /proc, free ports on 127.0.0.1, settings lines and the game archive with another bot
# maximum. Expects `set -euo pipefail` in the caller.

# ded_locate PROGRAM: sets ded_program (its real path) and ded_data (the Data/ beside it, or at the top of
# the build folder that keeps the program in server/); exits when either is missing.
ded_locate() {
  ded_program="$(realpath "$1")"
  ded_data="$(dirname "$ded_program")/Data"
  [ -d "$ded_data" ] || ded_data="$(dirname "$ded_program")/../Data"
  [ -x "$ded_program" ] && [ -d "$ded_data" ] ||
    { echo "no server program with Data/ beside it at $ded_program (run scripts/build first)" >&2; exit 1; }
}

# A work folder, removed at the end with every process ded_track was given (SIGTERM, then reaped).
ded_work="$(mktemp -d)"
ded_pids=()
ded_track() { ded_pids+=("$@"); }
ded_stop_all() {
  local pid
  for pid in "${ded_pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${ded_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  ded_pids=()
}
ded_cleanup() { ded_stop_all; rm -rf "$ded_work"; }
trap ded_cleanup EXIT

ded_clock="$(getconf CLK_TCK)"
# Processor seconds the process used so far (fields 14 and 15 of its stat line, in clock ticks).
cpu_of() { awk -v t="$ded_clock" '{ sub(/^.*\) /, ""); print ($12 + $13) / t }' "/proc/$1/stat"; }
# A free port on 127.0.0.1 of the socket type (SOCK_DGRAM, the default, or SOCK_STREAM).
free_port() {
  python3 -c 'import socket,sys; s=socket.socket(socket.AF_INET,getattr(socket,sys.argv[1])); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])' \
    "${1:-SOCK_DGRAM}"
}
# The line of the settings file that begins with the key gets the value.
set_line() { sed -i "s|^$2 .*|$2 $3|" "$1"; }
# The wall clock in seconds.
now_s() { date +%s.%N; }
# (cpu1 - cpu0) / (t1 - t0): the share of one core between two readings.
core_share() { awk -v a="$1" -v b="$2" -v s="$3" -v e="$4" 'BEGIN { printf "%.4f\n", (b - a) / (e - s) }'; }
# The median of the numbers in the file, one a line.
median_of() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# bot_archive PACKER N OUT: the demo's game archive with the AI's bot maximum at N, written to OUT. The AI
# sizes its tables from it before any later script runs, so a higher maximum needs the archive repacked.
bot_archive() {
  local unpacked="$ded_work/game-$2"
  "$1" extract "$ded_data/Mods/TARVOS/Archives/Tarvos/game.tpa" "$unpacked" >/dev/null
  sed -i "s|^aiSettings.setMaxNBots .*|aiSettings.setMaxNBots $2|" "$unpacked/Tarvos/game/AIDefault.con"
  grep -q "^aiSettings.setMaxNBots $2\$" "$unpacked/Tarvos/game/AIDefault.con" ||
    { echo "no bot maximum in AIDefault.con" >&2; exit 1; }
  "$1" pack --id game1 --base Tarvos/game/ "$unpacked/Tarvos/game" "$3" >/dev/null
}

# ded_start ROOT DOCS OUT: starts the program on the root (its output in OUT, no status screen) and waits,
# at most a minute, until it hosts; sets ded_server to its process id.
ded_start() {
  TARVOS_DOCUMENTS_DIR="$2" "$ded_program" --data "$1" >"$3" 2>&1 </dev/null &
  ded_server=$!
  ded_track "$ded_server"
  local t
  for ((t = 0; t < 600; t++)); do
    grep -q "Setting up LAN host" "$3" && return 0
    kill -0 "$ded_server" 2>/dev/null || { echo "tarvos-ded ended at start-up:" >&2; cat "$3" >&2; exit 1; }
    sleep 0.1
  done
  echo "tarvos-ded did not host within a minute:" >&2
  cat "$3" >&2
  exit 1
}

# ded_root ROOT BOTS [PACKER]: a copy of the demo root for a row of BOTS bots: 127.0.0.1 only and the round
# 2 s after the level; no bots is the level in conquest with the AI's maximum at 0 (conquest fills bots too, up
# to that maximum), 8 the demo's co-operative game as it ships, more the co-operative game with the AI's maximum
# raised and 64 players allowed (both archives repacked with PACKER).
ded_root() {
  cp -r "$ded_data" "$1"
  local settings="$1/Mods/TARVOS/Settings"
  set_line "$settings/ServerSettings.con" game.serverIP 127.0.0.1
  set_line "$settings/ServerSettings.con" game.serverGameStartDelay 2
  # Outside the LAN search's range: another program's LAN search on this machine never lists the bench's server.
  set_line "$settings/ServerSettings.con" game.matchnetLANPort 29000
  case "$2" in
    0) [ -f "$ded_work/game0.tpa" ] || bot_archive "$3" 0 "$ded_work/game0.tpa"
       cp "$ded_work/game0.tpa" "$1/Mods/TARVOS/Archives/Tarvos/game.tpa"
       printf 'game.addLevel demo GPM_CQ TARVOS\ngame.setCurrentLevel demo GPM_CQ TARVOS\n' >"$settings/maplist.con" ;;
    8) ;;
    *) [ -f "$ded_work/game$2.tpa" ] || bot_archive "$3" "$2" "$ded_work/game$2.tpa"
       set_line "$settings/ServerSettings.con" game.serverMaxPlayers 64
       cp "$ded_work/game$2.tpa" "$1/Mods/TARVOS/Archives/Tarvos/game.tpa" ;;
  esac
}

# ded_run ROOT OUT: the root's server on a fresh port, its logs and documents anew, started (ded_start); sets
# ded_port too.
ded_run() {
  ded_port="$(free_port)"
  set_line "$1/Mods/TARVOS/Settings/ServerSettings.con" game.serverPort "$ded_port"
  rm -rf "$1/Mods/TARVOS/Logs" "$1.docs"
  mkdir -p "$1.docs"
  ded_start "$1" "$1.docs" "$2"
}

# ded_clients CLIENT: the headless client (the test build's) to join with, its game folder (the Data/ of its
# build) copied, and the play of every client: it spawns, plays a few inputs, writes its view and idles.
ded_clients() {
  ded_client="$(realpath "$1")"
  [ -x "$ded_client" ] || { echo "no headless client at $ded_client (build the test build)" >&2; exit 1; }
  cp -r "$(dirname "$ded_client")/../../Data" "$ded_work/client"
  printf 'spawn 60\nthrottle 1 30\nturn 0.5 15\nfire 2\nview\nidle 3600\n' >"$ded_work/play.txt"
}

# ded_join PORT COUNT DIR: COUNT clients join the server on the port one after another (their views and output
# in DIR), then it waits, at most two minutes, until each has spawned and played its inputs (its view
# written); sets ded_spawned to the number that did.
ded_join() {
  local i t
  mkdir -p "$3"
  for ((i = 0; i < $2; i++)); do
    "$ded_client" "$1" "$3/views$i" "$ded_work/client" "$((100 + i))" --name "Bench$i" --team $((1 + i % 2)) \
      --drop 0 --script "$ded_work/play.txt" >"$3/client$i.out" 2>&1 &
    ded_track "$!"
    sleep 0.2
  done
  ded_spawned=0
  for ((t = 0; t < 120; t++)); do
    ded_spawned="$(grep -l '^view' "$3"/views* 2>/dev/null | wc -l || true)"
    [ "$ded_spawned" -ge "$2" ] && return 0
    sleep 1
  done
  echo "only $ded_spawned of $2 clients spawned" >&2
}
