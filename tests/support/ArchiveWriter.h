#pragma once
// Packed archives for tests, built in memory with the project's packer: the archive's bytes, to be
// written to a temporary folder, served by an in-memory file system, or damaged on purpose.
#include "io/api/ArchiveIds.h"
#include "io/file/IFlatArchive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::test {

struct ArchiveFile {
    std::string name;
    std::string data;
};

struct ArchiveOptions {
    quor::tal2::io::FACompression compression = quor::tal2::io::FAC_NONE;
    unsigned int alignment = 0;
    std::uint32_t archiveId = quor::tal2::io::kEngineArchiveId;
};

// The bytes of an archive holding the files in the order given (names as they are).
std::string packArchive(const std::vector<ArchiveFile>& files, const ArchiveOptions& options = {});

// n bytes that LZO cannot shrink, the same for the same seed.
std::string noiseBytes(std::size_t n, unsigned int seed = 1);
// n bytes of repeating text, which LZO packs well.
std::string textBytes(std::size_t n);

// Little-endian u32 in and out of a byte string (for damaging archives at known offsets).
std::uint32_t getU32(const std::string& bytes, std::size_t offset);
void putU32(std::string& bytes, std::size_t offset, std::uint32_t value);

}  // namespace tarvos::test
