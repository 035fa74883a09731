/*
 * Deciphers a byte stream in place with a state that changes after every byte. GOACryptInit must
 * set the state up from the key before the first byte. After that the bytes must be passed in
 * order with the same state, though they may be split over several GOADecrypt calls.
 */
#include "game/matchmaking/client/ListCipher.h"

#include <utility>

namespace quor::matchmaking {

namespace {

// The key is borrowed, and length must not be 0, since draw reads a key byte before it wraps the
// position.
struct KeyDraw {
    const unsigned char* key;
    unsigned int length;
    unsigned int position = 0;
    unsigned char running = 0;
};

// A value 0..limit drawn from the key and the table, with s and p carried from draw to draw.
unsigned int draw(GOACryptState* state, KeyDraw& keyDraw, unsigned int limit) {
    if (limit == 0)
        return 0;
    // The mask becomes the smallest run of one bits that covers limit: 100 gives 127.
    unsigned int mask = 1;
    while (mask < limit)
        mask = 2 * mask + 1;
    unsigned int tries = 0, result;
    do {
        keyDraw.running = static_cast<unsigned char>(state->T[keyDraw.running] + keyDraw.key[keyDraw.position]);
        if (++keyDraw.position >= keyDraw.length) {
            keyDraw.position = 0;
            keyDraw.running = static_cast<unsigned char>(keyDraw.running + keyDraw.length);
        }
        ++tries;
        result = keyDraw.running & mask;
        // From the twelfth try the result is reduced below limit, which makes sure that the loop
        // ends.
        if (tries > 11)
            result %= limit;
    } while (result > limit);
    return result;
}

// Steps 1-3 of a byte, which do not depend on it, and the mask it is XORed with.
unsigned char advance(GOACryptState* state) {
    unsigned char* T = state->T;
    unsigned char* R = state->R;
    R[1] = static_cast<unsigned char>(R[1] + T[R[0]]);
    R[0] = static_cast<unsigned char>(R[0] + 1);
    // t saves the entry overwritten first, so the four moves only reorder T and it stays a
    // permutation.
    const unsigned char t = T[R[4]];
    T[R[4]] = T[R[1]];
    T[R[1]] = T[R[3]];
    T[R[3]] = T[R[0]];
    T[R[0]] = t;
    R[2] = static_cast<unsigned char>(R[2] + T[t]);
    return static_cast<unsigned char>(T[static_cast<unsigned char>(T[R[2]] + T[R[0]])] ^
                                      T[T[static_cast<unsigned char>(T[R[4]] + T[R[1]] + T[R[3]])]]);
}

}  // namespace

void GOACryptInit(GOACryptState* state, const unsigned char* key, unsigned int keyLength) {
    keyLength &= 0xFF;
    if (keyLength == 0 || !key) {
        GOAHashInit(state);
        return;
    }
    for (int i = 0; i < 256; ++i)
        state->T[i] = static_cast<unsigned char>(i);
    KeyDraw keyDraw{key, keyLength};
    // Shuffles from the top down; the last step, with limit 0, uses no key byte.
    for (int m = 255; m >= 0; --m)
        std::swap(state->T[m], state->T[draw(state, keyDraw, static_cast<unsigned int>(m))]);
    // The registers are read from the shuffled table, so this has to follow the loop.
    state->R[0] = state->T[1];
    state->R[1] = state->T[3];
    state->R[2] = state->T[5];
    state->R[3] = state->T[7];
    state->R[4] = state->T[keyDraw.running];
}

void GOAHashInit(GOACryptState* state) {
    for (int i = 0; i < 256; ++i)
        state->T[i] = static_cast<unsigned char>(255 - i);
    for (unsigned char& r : state->R)
        r = 0;
}

unsigned char GOADecryptByte(GOACryptState* state, unsigned char byte) {
    // advance must see the registers of the previous byte, so they are replaced only afterwards.
    const unsigned char out = static_cast<unsigned char>(byte ^ advance(state));
    state->R[3] = out;
    state->R[4] = byte;
    return out;
}

void GOADecrypt(GOACryptState* state, unsigned char* buffer, int length) {
    for (int i = 0; i < length; ++i)
        buffer[i] = GOADecryptByte(state, buffer[i]);
}

}  // namespace quor::matchmaking
