#include "io/api/ArchiveIds.h"

#include "io/file/Crc32.h"
#include "io/file/StreamHelpers.h"

#include <cstring>

namespace quor::tal2::io {


namespace {

const char kIdText[] = "Tarvos packed archive";

std::uint32_t idTextCrc(const unsigned char* header) {
    unsigned int crc = 0;
    return Crc32::crc32(&crc, header + kArchiveIdTextBegin, int(kArchiveIdTextEnd - kArchiveIdTextBegin));
}

}  // namespace

std::uint32_t deriveArchiveId(const unsigned char* header) {
    return decodeLE<std::uint32_t>(header + kArchiveIdWordOffset) ^ idTextCrc(header);
}

void stampArchiveId(unsigned char* header, std::uint32_t id) {
    std::memset(header + kArchiveIdTextBegin, 0, kFlatHeaderSize - kArchiveIdTextBegin);
    std::memcpy(header + kArchiveIdTextBegin, kIdText, sizeof(kIdText) - 1);
    encodeLE<std::uint32_t>(id ^ idTextCrc(header), header + kArchiveIdWordOffset);
}

}  // namespace quor::tal2::io
