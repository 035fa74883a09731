#pragma once
// Which packed archives a program accepts. Every archive carries an id: its header's id word combined
// with the CRC of header bytes 8 to 150. The values below are shared by the packer and by every program
// that reads archives, so an archive made for one of them is recognised by all.
#include <cstdint>

namespace quor::tal2::io {

// Accepted by every reader; the packer's default.
inline constexpr std::uint32_t kEngineArchiveId = 0x7a5e0001;
// The application's own list (its setup object hands these out when the mod is initialised).
inline constexpr std::uint32_t kGameArchiveIds[3] = {0x7a5e1001, 0x7a5e1002, 0x7a5e1003};
// The archives of the two expansion packs, which the dedicated server accepts whichever it runs.
inline constexpr std::uint32_t kXpackArchiveIds[2] = {0x7a5e2001, 0x7a5e2002};

// The header bytes that enter the id, and the size of the whole header.
inline constexpr unsigned int kArchiveIdTextBegin = 8;
inline constexpr unsigned int kArchiveIdTextEnd = 151;
inline constexpr unsigned int kArchiveIdWordOffset = 152;
inline constexpr unsigned int kFlatHeaderSize = 156;

// The application's list of accepted archive ids; the reader asks for every index below the count.
class IArchiveIdList {
public:
    virtual int getArchiveIdCount() = 0;
    // -1 for an index outside 0 .. count - 1.
    virtual int getArchiveId(int index) = 0;

protected:
    ~IArchiveIdList() = default;
};

// Set by the application; null until then (only the built-in id is accepted).
extern IArchiveIdList* archiveIdList;

// The id of a 156-byte header.
std::uint32_t deriveArchiveId(const unsigned char* header);
// Fills header bytes 8 to 155 so that the header carries id.
void stampArchiveId(unsigned char* header, std::uint32_t id);
// Whether this program accepts an archive with this id: the game the engine's and its application's list,
// the dedicated server a fixed set of its own (io/file/client, io/file/server).
bool isAcceptedArchiveId(std::uint32_t id);

}  // namespace quor::tal2::io
