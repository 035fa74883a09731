#pragma once
// Texels and numbers as texture files store them: 16- and 32-bit words little-endian, 24-bit texels blue,
// green, red. Turned into the texture's own layout (host words; red, green, blue) and back in place.
#include <cstddef>
#include <cstdint>

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::rend::filetexels {

// File texels of texelBytes each (1 to 4) into the texture's layout; the same call turns them back.
void toHost(unsigned char* data, std::size_t bytes, unsigned int texelBytes);
void toFile(unsigned char* data, std::size_t bytes, unsigned int texelBytes);

// Exactly count bytes, or false.
bool readExact(io::IStream* stream, void* buffer, std::size_t count);
bool writeExact(io::IStream* stream, const void* buffer, std::size_t count);
bool readU32(io::IStream* stream, std::uint32_t& value);
bool writeU32(io::IStream* stream, std::uint32_t value);
// Passes over count bytes, in pieces (the stream's skip takes 32-bit counts).
bool skipBytes(io::IStream* stream, std::uint64_t count);

}  // namespace quor::tal2::rend::filetexels
