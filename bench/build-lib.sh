# The builds the benches run, each configured as scripts/build (the optimised game build with the benchmarks,
# build/release; the server's, build/release-ded, its program copied beside the game's) or scripts/test (the
# unsanitized test build, build/test-plain) configure it, through the compiler cache, building only the targets
# asked for and the demo game root beside them. Sourced by bench/check and bench/ded-clients; expects $here (the
# top of the tree) and `set -e`. TARVOS_JOBS sets the jobs (default: the processor count).

# bench_build_game TARGET...: the optimised game build's targets.
bench_build_game() {
  source "$here/scripts/ccache-env"
  cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVOS_BUILD_TESTS=OFF \
    -DTARVOS_BUILD_BENCH=ON >/dev/null
  cmake --build "$here/build/release" -j "${TARVOS_JOBS:-$(nproc)}" --target demo_data "$@" >/dev/null
}

# bench_build_server: the server's program, copied to build/release/tarvos-ded beside the game build's Data/.
bench_build_server() {
  source "$here/scripts/ccache-env"
  cmake -S "$here" -B "$here/build/release-ded" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVOS_DEDICATED=ON \
    -DTARVOS_BUILD_TESTS=OFF -DTARVOS_BUILD_BENCH=OFF >/dev/null
  cmake --build "$here/build/release-ded" -j "${TARVOS_JOBS:-$(nproc)}" --target demo_data tarvos-ded >/dev/null
  bench_build_game
  cp -f "$here/build/release-ded/server/tarvos-ded" "$here/build/release/tarvos-ded"
}

# bench_build_client: the unsanitized test build's headless client and its Data/.
bench_build_client() {
  source "$here/scripts/ccache-env"
  cmake -S "$here" -B "$here/build/test-plain" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVOS_SANITIZE=OFF \
    -DTARVOS_BUILD_TESTS=ON -DTARVOS_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g0" >/dev/null
  cmake --build "$here/build/test-plain" -j "${TARVOS_JOBS:-$(nproc)}" --target demo_data headless_client >/dev/null
}
