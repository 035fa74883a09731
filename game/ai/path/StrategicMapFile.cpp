// The strategic map file: the cell counts along x and z, then every cell row by row as its 16 bytes (the
// connections word little-endian), followed on disk by the info map's own path-map file. A file is read whole
// and checked before the map takes anything from it.
#include "game/ai/path/StrategicMap.h"

#include "core/Debug.h"
#include "game/ai/path/CellMap.h"
#include "io/file/File.h"

#include <cstring>
#include <optional>

namespace quor::gw::ai {

namespace {

using quor::tal2::io::File;
using quor::tal2::io::GamePath;

// Four bytes of connections, eight of slots, one of flags and three of padding. The offsets in
// readFileBytes and the size checks depend on this sum.
constexpr std::size_t kCellBytes = 16;

// Shifting the value out low byte first makes the file the same whatever the machine's own byte
// order: 258 becomes 2, 1, 0, 0.
void putWord(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// The caller must have made sure that four bytes follow the offset. The cast to unsigned char
// keeps a byte of 0x80 or more from being sign-extended over the higher bytes.
std::uint32_t wordAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t(static_cast<unsigned char>(bytes[at + std::size_t(i)])) << (8 * i);
    return value;
}

// The name is joined straight onto the folder's text, with no separator put between them. The
// result can be empty, so both callers test it before they open the file.
std::optional<GamePath> fileOf(const GamePath& folder, const std::string& name) {
    return GamePath::confine(folder.str() + name + ".raw");
}

}  // namespace

std::string StrategicMap::fileBytes() const {
    std::string bytes;
    bytes.reserve(8 + mCells.size() * kCellBytes);
    putWord(bytes, std::uint32_t(mNX));
    putWord(bytes, std::uint32_t(mNZ));
    for (const StrategicCell& cell : mCells) {
        putWord(bytes, cell.connections);
        for (const auto& slot : cell.slot)
            bytes.append(reinterpret_cast<const char*>(slot), 2);
        bytes.push_back(static_cast<char>(cell.flags));
        bytes.append(reinterpret_cast<const char*>(cell.padding), 3);
    }
    return bytes;
}

bool StrategicMap::readFileBytes(const std::string& bytes) {
    // The size is tested first, so the two counts are read only from bytes that exist. The counts
    // are still needed: a 4 x 1 map and a 2 x 2 map both take 8 + 4 * 16 = 72 bytes.
    if (bytes.size() != 8 + mCells.size() * kCellBytes || int(wordAt(bytes, 0)) != mNX || int(wordAt(bytes, 4)) != mNZ)
        return false;
    std::size_t at = 8;
    for (StrategicCell& cell : mCells) {
        cell.connections = wordAt(bytes, at);
        for (int slot = 0; slot < 4; ++slot)
            for (int k = 0; k < 2; ++k)
                cell.slot[slot][k] = static_cast<std::uint8_t>(bytes[at + 4 + std::size_t(2 * slot + k)]);
        // Visit marks live only within one query.
        cell.flags = static_cast<std::uint8_t>(bytes[at + 12]) & 0xF0u;
        // Padding is carried over as well, so the bytes of a loaded map can be written back as
        // they were read.
        for (int k = 0; k < 3; ++k)
            cell.padding[k] = static_cast<std::uint8_t>(bytes[at + 13 + std::size_t(k)]);
        at += kCellBytes;
    }
    return true;
}

bool StrategicMap::save(const GamePath& folder) {
    const std::optional<GamePath> path = fileOf(folder, mName);
    File file;
    if (!path || !file.open(*path, quor::tal2::io::FM_CREATE, quor::tal2::io::FA_READ_WRITE)) {
        quor::tal2::debugError() << "StrategicMap: cannot write " << folder.str() << mName << ".raw";
        return false;
    }
    const bool cells = file.write(fileBytes());
    file.close();
    // The info map is written even when writing the cells failed; the result still reports that
    // failure.
    const bool info = mInfoMap->saveRawFile(folder);
    return cells && info;
}

bool StrategicMap::load(const GamePath& folder) {
    const std::optional<GamePath> path = fileOf(folder, mName);
    File file;
    if (!path || !file.open(*path, quor::tal2::io::FM_OPEN_EXISTING, quor::tal2::io::FA_READ))
        return false;
    // The size must match exactly before a buffer is filled, so a longer file is refused just as a
    // shorter one is.
    const std::size_t expected = 8 + mCells.size() * kCellBytes;
    const unsigned int size = file.getSize();
    if (size != expected) {
        quor::tal2::debugError() << "StrategicMap: " << path->str() << " does not fit the level";
        return false;
    }
    std::string bytes(expected, '\0');
    if (file.read(bytes.data(), static_cast<unsigned int>(expected)) != expected)
        return false;
    // The cells are replaced before the info map is read, so a copy is kept to put them back if
    // that second file fails to load. Otherwise new cells would stand beside an info map they do
    // not belong to.
    const std::vector<StrategicCell> before = mCells;
    if (!readFileBytes(bytes)) {
        quor::tal2::debugError() << "StrategicMap: " << path->str() << " does not fit the level";
        return false;
    }
    if (!mInfoMap->loadRawFile(folder)) {
        mCells = before;
        return false;
    }
    return true;
}

}  // namespace quor::gw::ai
