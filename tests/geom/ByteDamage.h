#pragma once
// One random change to a binary form, for the bounded mutation loops over the geometry readers.
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>

namespace tarvos::test {

using DamageRandom = std::mt19937;

// The forms are made of 32-bit words and 16-bit values: the changes aim at words, with counts and floats
// that readers must not trust.
inline void damage(std::string& bytes, DamageRandom& random) {
    static const std::uint32_t counts[] = {0, 1, 2, 3, 7, 0xFFFF, 0x10000, 0x7FFFFFFF, 0xFFFFFFFF, 1u << 20};
    static const float floats[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), 1e30f, -1e30f, 0.0f, 1e-30f, 65536.0f};
    if (bytes.size() < 4) {
        bytes.append(4, static_cast<char>(random()));
        return;
    }
    const std::size_t word = (random() % (bytes.size() / 4)) * 4;
    std::uint32_t value = 0;
    switch (random() % 7) {
    case 0:
        bytes[word + random() % 4] ^= static_cast<char>(1 << (random() % 8));
        return;
    case 1:
        value = counts[random() % std::size(counts)];
        break;
    case 2:
        value = std::bit_cast<std::uint32_t>(floats[random() % std::size(floats)]);
        break;
    case 3:
        bytes.resize(random() % bytes.size());
        return;
    case 4:
        bytes.insert(word, std::string(4 * (1 + random() % 4), static_cast<char>(random() % 3)));
        return;
    case 5:
        bytes.erase(word, 4 * (1 + random() % 4));
        return;
    default:
        bytes.insert(random() % bytes.size(), bytes.substr(word, 4 + random() % 40));
        return;
    }
    std::memcpy(&bytes[word], &value, 4);  // little-endian host; the value is one of the edge cases
}

}  // namespace tarvos::test
