/*
 * Computes MD5 digests from input given in pieces of any size. MD5Init must come first, then any
 * number of MD5Update calls, then MD5Final, which pads the message through MD5Update itself. The
 * context keeps the four state words, a partly filled block and the bit count, from which the
 * number of buffered bytes is derived. MD5Final clears the context, so another message needs
 * MD5Init again.
 */
#include "game/matchmaking/client/Md5.h"

#include <cstring>

namespace quor::matchmaking {

namespace {

constexpr std::uint32_t kSines[64] = {0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a,
    0xa8304613, 0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e,
    0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942,
    0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
    0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244, 0x432aff97, 0xab9423a7,
    0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1, 0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1,
    0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// The row is the round and the column the step modulo 4: step 17 is in round 1, column 1, and
// rotates by 9.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n must lie between 1 and 31, since a shift by 32 is undefined; the table's values run from 4 to
// 23.
std::uint32_t rotateLeft(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void transform(std::uint32_t state[4], const unsigned char block[64]) {
    std::uint32_t words[16];
    // Words are built low byte first by shifts, so the result depends on neither the host's byte
    // order nor the block's alignment.
    for (int i = 0; i < 16; ++i)
        words[i] = std::uint32_t(block[i * 4]) | std::uint32_t(block[i * 4 + 1]) << 8 |
                   std::uint32_t(block[i * 4 + 2]) << 16 | std::uint32_t(block[i * 4 + 3]) << 24;
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        std::uint32_t f;
        int g;
        switch (round) {
        case 0:
            f = (b & c) | (~b & d);
            g = i;
            break;
        case 1:
            f = (d & b) | (~d & c);
            // Each round reads all 16 words once in its own order; here steps 16, 17 and 18 take
            // words 1, 6 and 11.
            g = (5 * i + 1) % 16;
            break;
        case 2:
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
            break;
        default:
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
            break;
        }
        const std::uint32_t next = b + rotateLeft(a + f + kSines[i] + words[g], kShifts[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

void MD5Init(MD5Context* context) {
    context->state[0] = 0x67452301;
    context->state[1] = 0xefcdab89;
    context->state[2] = 0x98badcfe;
    context->state[3] = 0x10325476;
    context->bitCount = 0;
    std::memset(context->buffer, 0, sizeof context->buffer);
}

void MD5Update(MD5Context* context, const unsigned char* input, unsigned int length) {
    // Read before the count moves on: after 70 bytes bitCount is 560, and 70 & 63 gives 6 buffered
    // bytes.
    unsigned int used = static_cast<unsigned int>((context->bitCount >> 3) & 63);
    context->bitCount += std::uint64_t(length) << 3;
    unsigned int offset = 0;
    if (used > 0) {
        // With 6 bytes buffered and 100 coming in, 58 complete the block and the last 42 are
        // buffered below.
        const unsigned int take = length < 64 - used ? length : 64 - used;
        std::memcpy(context->buffer + used, input, take);
        offset = take;
        used += take;
        if (used < 64)
            return;
        transform(context->state, context->buffer);
    }
    for (; offset + 64 <= length; offset += 64)
        transform(context->state, input + offset);
    if (offset < length)
        std::memcpy(context->buffer, input + offset, length - offset);
}

void MD5Final(unsigned char digest[16], MD5Context* context) {
    unsigned char length[8];
    // The length is saved before padding, because the padding calls raise bitCount as well.
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<unsigned char>(context->bitCount >> (8 * i));
    const unsigned int used = static_cast<unsigned int>((context->bitCount >> 3) & 63);
    static const unsigned char padding[64] = {0x80};
    // Pads to 56 bytes within a block, leaving room for the 8 length bytes that complete it. With
    // 55 bytes used 1 byte is added, with 56 used it is 64, so the padding array is just long
    // enough.
    MD5Update(context, padding, used < 56 ? 56 - used : 120 - used);
    MD5Update(context, length, 8);
    for (int i = 0; i < 16; ++i)
        digest[i] = static_cast<unsigned char>(context->state[i / 4] >> (8 * (i % 4)));
    std::memset(context, 0, sizeof *context);
}

void MD5Print(const unsigned char digest[16], char text[33]) {
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        text[i * 2] = digits[digest[i] >> 4];
        text[i * 2 + 1] = digits[digest[i] & 15];
    }
    text[32] = '\0';
}

void MD5Digest(const unsigned char* input, unsigned int length, char text[33]) {
    MD5Context context;
    unsigned char digest[16];
    MD5Init(&context);
    MD5Update(&context, input, length);
    MD5Final(digest, &context);
    MD5Print(digest, text);
}

}  // namespace quor::matchmaking
