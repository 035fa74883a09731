/*
 * Numbers are appended low byte first, the wider ones built from the narrower, so u16(0x1234) adds
 * 0x34 and then 0x12. A record's length goes in as zero at begin and is patched in place once the
 * content after it is known.
 */
#include "tests/support/menu/FileWriter.h"

#include <cstring>

namespace quor::vyne::test {

FileWriter& FileWriter::header(const std::vector<std::string>& table) {
    plain("VyneFile 2.0");
    for (const std::string& s : table)
        plain(s);
    return u8(0);
}

FileWriter& FileWriter::u8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
}

FileWriter& FileWriter::u16(std::uint16_t v) { return u8(std::uint8_t(v)).u8(std::uint8_t(v >> 8)); }

FileWriter& FileWriter::u32(std::uint32_t v) { return u16(std::uint16_t(v)).u16(std::uint16_t(v >> 16)); }

FileWriter& FileWriter::f32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return u32(bits);
}

FileWriter& FileWriter::plain(const std::string& text) {
    // The length has one byte, so the text may hold at most 255.
    u8(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
}

std::size_t FileWriter::begin() {
    const std::size_t at = bytes.size();
    u32(0);
    return at;
}

FileWriter& FileWriter::end(std::size_t record, int delta) {
    // The length counts its own four bytes: a record begun at 10 and ended at 30 gets 20.
    return length(record, static_cast<std::uint32_t>(static_cast<long long>(bytes.size() - record) + delta));
}

FileWriter& FileWriter::length(std::size_t record, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[record + i] = static_cast<unsigned char>(value >> (8 * i));
    return *this;
}

}  // namespace quor::vyne::test
