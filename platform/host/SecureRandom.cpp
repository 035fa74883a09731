/*
 * Fills a buffer from getrandom, piece by piece, and hands whatever is still unfilled to a read of
 * /dev/urandom when that call fails.
 */
#include "platform/host/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>

namespace tarvos::host {

namespace {
bool readDevice(unsigned char* out, std::size_t length) {
    std::FILE* device = std::fopen("/dev/urandom", "rb");
    if (!device)
        return false;
    bool ok = std::fread(out, 1, length, device) == length;
    std::fclose(device);
    return ok;
}
}  // namespace

bool secureRandomBytes(void* buffer, std::size_t length) {
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t filled = 0;
    // One call may give fewer bytes than asked for, so each pass asks for the remainder; a length
    // of 0 succeeds at once.
    while (filled < length) {
        ssize_t got = ::getrandom(out + filled, length - filled, 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // Kernels without the call: the device gives the same source.
        return readDevice(out + filled, length - filled);
    }
    return true;
}

}  // namespace tarvos::host
