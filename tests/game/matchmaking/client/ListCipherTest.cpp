// The list cipher: its key schedule, and a round trip through the master's side in tests/support.
#include "game/matchmaking/client/ListCipher.h"
#include "tests/support/ListEncipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace quor::matchmaking {

// Builds cipher states with GOACryptInit and compares them byte by byte, first for the key
// schedule alone and then after a whole exchange. In the exchange encipherList plays the master
// and GOADecrypt the client. Both work in place and advance their state, so the two must start
// equal and go through the same bytes in the same order.
TEST(ListCipher, TheSameKeyGivesTheSamePermutation) {
    const unsigned char key[8] = {'t', 'a', 'r', 'v', 0x00, 0x7F, 0x80, 0xFF};
    GOACryptState first, second;
    GOACryptInit(&first, key, 8);
    // 264 is 8 in its low 8 bits, so nothing past the key's end is read.
    GOACryptInit(&second, key, 8 + 256);  // only the low 8 bits of the length count
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
    std::vector<unsigned char> sorted(first.T, first.T + 256);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(sorted[i], i) << "a permutation of 0-255";
    EXPECT_FALSE(std::is_sorted(first.T, first.T + 256));

    unsigned char other[8];
    std::memcpy(other, key, 8);
    other[7] ^= 1;
    GOACryptInit(&second, other, 8);
    EXPECT_NE(std::memcmp(first.T, second.T, 256), 0) << "one key bit changes the table";

    // second still holds the other key's state, so a zero length must set everything anew.
    GOACryptInit(&second, key, 0);
    GOACryptState fixed;
    GOAHashInit(&fixed);
    EXPECT_EQ(std::memcmp(&second, &fixed, sizeof fixed), 0) << "an empty key is the fixed state";
    EXPECT_EQ(fixed.T[0], 255);
    EXPECT_EQ(fixed.T[255], 0);
}

TEST(ListCipher, DecipheringUndoesTheMastersEnciphering) {
    // The fixed seed makes a failing round come back the same on the next run.
    std::mt19937 random(229);
    for (int round = 0; round < 50; ++round) {
        // Keys have 1 to 40 bytes, so the empty key doesn't occur here; lists have 0 to 2999, and
        // an empty one skips the deciphering loop.
        std::vector<unsigned char> key(1 + random() % 40), plain(random() % 3000);
        for (unsigned char& b : key)
            b = static_cast<unsigned char>(random());
        for (unsigned char& b : plain)
            b = static_cast<unsigned char>(random());
        GOACryptState master, client;
        GOACryptInit(&master, key.data(), static_cast<unsigned>(key.size()));
        client = master;
        std::vector<unsigned char> wire = plain;
        tarvos::test::encipherList(master, wire.data(), wire.size());
        if (plain.size() > 16)
            EXPECT_NE(wire, plain);
        // Deciphered in pieces, as a list arrives.
        std::size_t at = 0;
        while (at < wire.size()) {
            const std::size_t piece = std::min<std::size_t>(1 + random() % 700, wire.size() - at);
            GOADecrypt(&client, wire.data() + at, static_cast<int>(piece));
            at += piece;
        }
        ASSERT_EQ(wire, plain) << "round " << round;
        EXPECT_EQ(std::memcmp(&client, &master, sizeof client), 0) << "both sides end in the same state";
    }
}

}  // namespace quor::matchmaking
