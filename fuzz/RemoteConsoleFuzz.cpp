// The remote console's TCP reader, which any sender reaches before logging in: the challenge, the login
// fields and the requests' framing, from clients on real sockets against a real server in this process
// whose clock the input steps (fuzz/RemoteConsoleProgram.h, fuzz/RemoteConsoleHarness.h).
#include "fuzz/RemoteConsoleHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvos::fuzz::console::RemoteConsoleHarness harness;
    harness.run(data, size);
    return 0;
}
