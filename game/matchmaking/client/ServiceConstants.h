#pragma once
// The master server's fixed values that both ends must share: the masks of the list's crypt header and the
// rule of the challenge's check bit. Stand-ins use the same ones, so changing one changes the wire.
namespace quor::matchmaking {

inline constexpr int kMasterListPort = 28910;
inline constexpr int kMasterCount = 20;

// Byte 0 of the crypt header XOR this is the skip length s; byte s + 1 XOR the second is the material length.
inline constexpr unsigned char kCryptSkipMask = 0xEC;
inline constexpr unsigned char kCryptMaterialMask = 0xEA;

// Before challenge character i (1-7) the check bit becomes the lowest bit of the first character XOR the
// previous one XOR i XOR bit i of the mask; the character's lowest bit must equal it.
inline constexpr unsigned char kChallengeCheckMask = 0x5A;

inline constexpr int challengeCheckBit(unsigned char first, unsigned char previous, int position) {
    return (first ^ previous ^ position ^ (kChallengeCheckMask >> position)) & 1;
}

// True when every character is 33-126 and each after the first carries its check bit.
inline constexpr bool challengePasses(const unsigned char challenge[8]) {
    for (int i = 0; i < 8; ++i) {
        if (challenge[i] < 33 || challenge[i] > 126)
            return false;
        if (i > 0 && (challenge[i] & 1) != challengeCheckBit(challenge[0], challenge[i - 1], i))
            return false;
    }
    return true;
}

}  // namespace quor::matchmaking
