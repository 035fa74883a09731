#pragma once
// One datagram of each of the transport's ten types, written by its own writer with fixed fields: the
// tests check their bytes, and the fuzz targets start from them.
#include <string>
#include <vector>

namespace tarvos::test {

struct GoldenDatagram {
    unsigned int type;
    std::vector<unsigned char> bytes;
};

// In type order: 1, 2, 3, 4, 5, 7, 8, 9, 10, 15.
std::vector<GoldenDatagram> goldenDatagrams();

// Bytes as lower-case hex pairs separated by blanks, for readable comparisons.
std::string hexBytes(const std::vector<unsigned char>& bytes, std::size_t from = 0,
    std::size_t count = std::string::npos);

}  // namespace tarvos::test
