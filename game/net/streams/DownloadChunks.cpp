// The download stream's chunks on the wire, and where received files go.
#include "game/net/streams/DownloadManager.h"

#include "io/api/GamePath.h"
#include "io/net/BitStream.h"

namespace quor::gw {

using quor::tal2::io::BitStream;
using quor::tal2::io::GamePath;

// 16,777,216 bytes. The same limit holds for files loaded to send and for items announced by the
// other end.
unsigned int DownloadManager::m_maxItemSize = 16u << 20;

// Writes a start flag, then kind and 32-bit size for a start piece only, then an 8-bit length and
// the bytes; a data chunk of 10 bytes takes 1 + 8 + 80 = 89 bits. A failure can leave bits behind,
// so writePiece brackets the call with beginWrite and cancelWrite.
bool DownloadManager::_DownloadManagerEvent::serialize(BitStream* stream) {
    if (!stream)
        return false;
    // A name must stay below kNameBytes, which leaves room for its terminating zero; a chunk may
    // fill kChunkBytes.
    const bool fits = mIsDataChunk ? mLength <= kChunkBytes : mLength < kNameBytes;
    stream->writeBool(!mIsDataChunk);
    if (!mIsDataChunk) {
        stream->writeUnsigned(static_cast<unsigned int>(mKind), 0, kMaxKind);
        stream->writeUnsigned(mSize, 32);
    }
    stream->writeUnsigned(mLength, 8);
    for (unsigned int i = 0; fits && i < mLength; ++i)
        stream->writeUnsigned(mData[i], 8);
    if (!fits || stream->getError()) {
        stream->resetError();
        return false;
    }
    return true;
}

bool DownloadManager::_DownloadManagerEvent::deSerialize(BitStream* stream) {
    if (!stream)
        return false;
    mIsDataChunk = !stream->readBool();
    mKind = 0;
    mSize = 0;
    if (!mIsDataChunk) {
        mKind = static_cast<int>(stream->readUnsigned(0, kMaxKind));
        mSize = stream->readUnsigned(32);
    }
    mLength = static_cast<unsigned char>(stream->readUnsigned(8));
    // The length is tested before any byte is read, because it comes from the stream and bounds
    // the writes into mData.
    const bool sound = mIsDataChunk ? mLength <= kChunkBytes : mLength < kNameBytes && mKind <= int(kMaxKind);
    for (unsigned int i = 0; sound && i < mLength; ++i)
        mData[i] = static_cast<unsigned char>(stream->readUnsigned(8));
    if (!sound || stream->getError()) {
        stream->resetError();
        return false;
    }
    return true;
}

std::optional<GamePath> DownloadManager::downloadPath(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos)
        return std::nullopt;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find_first_of("/\\", start);
        // Whole path components are compared: "a/../b" is refused, while "a..b" passes and lands
        // below user:/Downloads/.
        if (name.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0)
            return std::nullopt;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return GamePath::confine("user:/Downloads/" + name);
}

}  // namespace quor::gw
