#pragma once
// The content check of a join: server and client each merge the CRC-32 of the textures they loaded with that
// of the scripts they ran into a content value. The game stores the value XOR kContentCheckKey as its
// content checksum, and a client answers the server's challenge with value XOR kContentCheckKey XOR W, W the
// first four challenge characters read as a little-endian 32-bit number.
namespace quor::gw {

// Wire-visible: every server and client must use this same value. Never change it.
inline constexpr unsigned int kContentCheckKey = 0x3E5D2A71u;

// W of the content answer: the first four bytes of a challenge, least significant first.
inline unsigned int challengeWord(const char* challenge) {
    const auto* c = reinterpret_cast<const unsigned char*>(challenge);
    return c[0] | (static_cast<unsigned int>(c[1]) << 8) | (static_cast<unsigned int>(c[2]) << 16) |
           (static_cast<unsigned int>(c[3]) << 24);
}

}  // namespace quor::gw
