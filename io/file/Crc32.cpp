#include "io/file/Crc32.h"

#include "io/file/File.h"

#include <algorithm>
#include <array>

namespace quor::tal2::io {

const unsigned int* Crc32::m_crc32Table = nullptr;

namespace {

constexpr unsigned int kPolynomial = 0x04C11DB7u;

std::array<unsigned int, 256> buildTable() {
    std::array<unsigned int, 256> table{};
    for (unsigned int i = 0; i < 256; ++i) {
        unsigned int r = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 0x80000000u) ? (r << 1) ^ kPolynomial : r << 1;
        table[i] = r;
    }
    return table;
}

// The register (not inverted) continued over the bytes.
unsigned int update(unsigned int reg, const unsigned char* bytes, size_t length) {
    const unsigned int* table = Crc32::m_crc32Table;
    for (size_t i = 0; i < length; ++i)
        reg = (reg << 8) ^ table[(reg >> 24) ^ bytes[i]];
    return reg;
}

}  // namespace

void Crc32::initCrc32() {
    // Built once, thread-safely, by whoever needs it first.
    static const std::array<unsigned int, 256> table = buildTable();
    m_crc32Table = table.data();
}

unsigned int Crc32::crc32(unsigned int* crc, const unsigned char* buffer, int length) {
    initCrc32();
    if (length <= 0)
        return *crc;
    *crc = ~update(~*crc, buffer, static_cast<size_t>(length));
    return *crc;
}

unsigned int Crc32::crc32merge(unsigned int a, unsigned int b) {
    unsigned char bytes[8];
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(a >> (8 * i));
        bytes[4 + i] = static_cast<unsigned char>(b >> (8 * i));
    }
    unsigned int crc = 0;
    return crc32(&crc, bytes, 8);
}

bool Crc32::calcFileCheckSum(const GamePath& path, unsigned int* result, unsigned short offset, unsigned short length) {
    initCrc32();
    File file;
    if (!file.open(path, FM_OPEN_EXISTING, FA_READ, 0))
        return false;
    unsigned int remaining = length ? length : file.getSize();
    unsigned int reg = 0xFFFFFFFFu;
    // An offset beyond the end checksums nothing rather than the start of the file.
    if (file.seek(SEEK_ORIGIN_BEGIN, offset)) {
        unsigned char chunk[4096];
        while (remaining > 0) {
            unsigned int got = file.read(chunk, std::min<unsigned int>(remaining, sizeof(chunk)));
            if (got == 0)
                break;
            reg = update(reg, chunk, got);
            remaining -= got;
        }
    }
    *result = ~reg;
    return true;
}

}  // namespace quor::tal2::io
