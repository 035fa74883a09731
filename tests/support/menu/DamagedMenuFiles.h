#pragma once
// Menu object files that once broke the loader, for its tests and as seeds of its fuzz target.
#include <string>
#include <vector>

namespace quor::vyne::test {

// A path node whose next node's record is damaged: the next node was made, failed and was left behind.
inline std::vector<unsigned char> damagedPathNodeFile() {
    const char hex[] =
        "0c56796e6546696c6520322e301971756f723a3a76796e653a3a537461636b506174684e6f64650450606765000100080000"
        "00000001000000000000ffffffffffff0800000000000000ffffffffffffffffffffffffffffffffffffffffffffffffffff"
        "ffffffffffffffffffffffffffffff00537472696e6744610000000000000002000000";
    std::vector<unsigned char> bytes;
    const auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    for (std::size_t i = 0; hex[i] && hex[i + 1]; i += 2)
        bytes.push_back(static_cast<unsigned char>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    return bytes;
}

}  // namespace quor::vyne::test
