#pragma once
// Writes menu object files by hand, byte by byte, for old-format and damaged fixtures.
#include <cstdint>
#include <string>
#include <vector>

namespace quor::vyne::test {

class FileWriter {
public:
    // The current format's header and string table.
    FileWriter& header(const std::vector<std::string>& table);
    FileWriter& u8(std::uint8_t v);
    FileWriter& u16(std::uint16_t v);
    FileWriter& u32(std::uint32_t v);
    FileWriter& f32(float v);
    // A static string in the plain (old) form: Ubyte length and bytes.
    FileWriter& plain(const std::string& text);
    // Starts a record; end() writes its length (plus delta) into it.
    std::size_t begin();
    FileWriter& end(std::size_t record, int delta = 0);
    // Overwrites a record's length.
    FileWriter& length(std::size_t record, std::uint32_t value);

    std::vector<unsigned char> bytes;
};

}  // namespace quor::vyne::test
