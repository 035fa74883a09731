/*
 * Builds archives in memory, makes repeatable contents to put in them, and reads or patches 32-bit
 * words in the finished bytes. Packing failures are thrown, so a test that gets a string back has
 * a finished archive.
 */
#include "tests/support/ArchiveWriter.h"

#include "io/file/FlatArchivePacker.h"
#include "io/file/MemStream.h"
#include "io/file/StreamHelpers.h"

#include <random>
#include <stdexcept>

namespace tarvos::test {

using namespace quor::tal2;

std::string packArchive(const std::vector<ArchiveFile>& files, const ArchiveOptions& options) {
    SmartPtr<io::MemStream> stream(new io::MemStream());
    io::FlatArchivePacker packer(stream, options.archiveId);
    packer.setCompression(options.compression);
    packer.setAlignment(options.alignment);
    for (const ArchiveFile& file : files)
        if (!packer.addFile(file.name, file.data.data(), static_cast<unsigned int>(file.data.size())))
            throw std::runtime_error("cannot pack " + file.name);
    // The bytes are taken from the stream after finish has succeeded, not before.
    if (!packer.finish())
        throw std::runtime_error("cannot finish the archive");
    return std::string(reinterpret_cast<const char*>(stream->getPtr()), stream->getSize());
}

std::string noiseBytes(std::size_t n, unsigned int seed) {
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    // One draw per byte, of which the low eight bits are kept.
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

std::string textBytes(std::size_t n) {
    static const std::string line = "ObjectTemplate.create SimpleObject crate_%d\n";
    std::string text;
    // Dropping three characters removes "%d\n" and the counter takes its place. The first lines
    // are 43 bytes long, so n = 50 gives one line and "ObjectT" from the next.
    for (int i = 0; text.size() < n; ++i)
        text += line.substr(0, line.size() - 3) + std::to_string(i) + "\n";
    text.resize(n);
    return text;
}

std::uint32_t getU32(const std::string& bytes, std::size_t offset) {
    return io::decodeLE<std::uint32_t>(reinterpret_cast<const unsigned char*>(bytes.data()) + offset);
}

// Overwrites four bytes in place and does not grow the string: offset + 4 must not exceed its
// size.
void putU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    io::encodeLE<std::uint32_t>(value, reinterpret_cast<unsigned char*>(bytes.data()) + offset);
}

}  // namespace tarvos::test
