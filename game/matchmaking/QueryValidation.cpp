// The validation answer's cipher and its text form.
#include "game/matchmaking/QueryReporting.h"

#include <utility>

namespace quor::matchmaking {

// The table is set up as in RC4, but x also moves by the plain byte, read before it is
// overwritten, so the stream depends on the data as well as the key. With a keyLength of 0 the
// table stays in order and key is not read.
void gs_encrypt(const unsigned char* key, int keyLength, unsigned char* data, int length) {
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    if (keyLength > 0) {
        unsigned char j = 0;
        for (int i = 0; i < 256; ++i) {
            j = static_cast<unsigned char>(j + s[i] + key[i % keyLength]);
            std::swap(s[i], s[j]);
        }
    }
    unsigned char x = 0, y = 0;
    for (int t = 0; t < length; ++t) {
        x = static_cast<unsigned char>(x + data[t] + 1);
        y = static_cast<unsigned char>(y + s[x]);
        std::swap(s[x], s[y]);
        data[t] ^= s[static_cast<unsigned char>(s[x] + s[y])];
    }
}

// Base64 digits without "=" padding: missing bytes count as 0, so the single byte 0xFF gives
// "/wAA". A length of 0 writes just the terminator.
void gs_encode(const unsigned char* data, int length, char* output) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    int out = 0;
    for (int i = 0; i < length; i += 3) {
        const unsigned a = data[i];
        const unsigned b = i + 1 < length ? data[i + 1] : 0;
        const unsigned c = i + 2 < length ? data[i + 2] : 0;
        const unsigned group = (a << 16) | (b << 8) | c;
        for (int k = 3; k >= 0; --k)
            output[out++] = kDigits[(group >> (6 * k)) & 0x3F];
    }
    output[out] = '\0';
}

}  // namespace quor::matchmaking
