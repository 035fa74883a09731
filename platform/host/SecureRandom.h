#pragma once
// Unpredictable bytes from the operating system, for anything an attacker must not guess.
#include <cstddef>

namespace tarvos::host {

// Fills buffer with length bytes from the kernel's random source; false when it cannot.
bool secureRandomBytes(void* buffer, std::size_t length);

}  // namespace tarvos::host
