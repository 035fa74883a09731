#pragma once
// The master server's side of the list cipher, for stand-ins that send a list: a mirror of the decipherer,
// written apart from it, that turns plain bytes into what GOADecrypt turns back. Key the state with
// GOACryptInit first.
#include "game/matchmaking/client/ListCipher.h"

#include <cstddef>

namespace tarvos::test {

inline unsigned char encipherListByte(quor::matchmaking::GOACryptState& state, unsigned char plain) {
    unsigned char* T = state.T;
    unsigned char& r0 = state.R[0];
    unsigned char& r1 = state.R[1];
    unsigned char& r2 = state.R[2];
    unsigned char& r3 = state.R[3];
    unsigned char& r4 = state.R[4];
    r1 = static_cast<unsigned char>(r1 + T[r0++]);
    const unsigned char held = T[r4];
    T[r4] = T[r1];
    T[r1] = T[r3];
    T[r3] = T[r0];
    T[r0] = held;
    r2 = static_cast<unsigned char>(r2 + T[held]);
    const unsigned char first = T[static_cast<unsigned char>(T[r2] + T[r0])];
    const unsigned char second = T[T[static_cast<unsigned char>(T[r4] + T[r1] + T[r3])]];
    const unsigned char cipher = static_cast<unsigned char>(plain ^ first ^ second);
    r3 = plain;
    r4 = cipher;
    return cipher;
}

inline void encipherList(quor::matchmaking::GOACryptState& state, unsigned char* bytes, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = encipherListByte(state, bytes[i]);
}

}  // namespace tarvos::test
