#pragma once
// MD5 digests (RFC 1321) and their text of 32 lower-case hexadecimal digits.
#include <cstdint>

namespace quor::matchmaking {

struct MD5Context {
    std::uint32_t state[4];
    std::uint64_t bitCount;
    unsigned char buffer[64];
};

void MD5Init(MD5Context* context);
void MD5Update(MD5Context* context, const unsigned char* input, unsigned int length);
// Writes the 16 digest bytes, then zeroes the whole context.
void MD5Final(unsigned char digest[16], MD5Context* context);
// Two digits a byte in byte order and a terminating 0: 33 bytes.
void MD5Print(const unsigned char digest[16], char text[33]);
void MD5Digest(const unsigned char* input, unsigned int length, char text[33]);

}  // namespace quor::matchmaking
