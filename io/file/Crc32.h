#pragma once
// CRC-32/BZIP2 (polynomial 0x04C11DB7, most significant bit first, initial and final value all ones)
// over buffers and files, for content checksums that server and client compare.
#include "io/api/GamePath.h"

#include <cstdint>
#include <string>

namespace quor::tal2::io {

class Crc32 {
public:
    // Builds the table; every other call does so first when needed.
    static void initCrc32();
    // Continues the running value *crc (starting at 0) over the bytes, stores and returns it. Feeding a
    // buffer in pieces gives the result of feeding it at once; a length of 0 or less changes nothing.
    static unsigned int crc32(unsigned int* crc, const unsigned char* buffer, int length);
    // The CRC of the eight bytes a and b, each written little-endian.
    static unsigned int crc32merge(unsigned int a, unsigned int b);
    // The CRC of length bytes (0: up to the end) from offset, read through the file manager. False only
    // when the file cannot be opened.
    static bool calcFileCheckSum(const GamePath& path, unsigned int* result, unsigned short offset,
        unsigned short length);

    static const unsigned int* m_crc32Table;
};

}  // namespace quor::tal2::io
