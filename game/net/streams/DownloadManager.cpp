// The download stream's sending side and its block frame.
#include "game/net/streams/DownloadManager.h"

#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "game/net/streams/BlockFrame.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "io/net/BitStream.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace quor::gw {

using quor::tal2::io::BitStream;

namespace {

// A chunk's flag and length.
constexpr unsigned int kChunkHeaderBits = 9;

}  // namespace

// Items are sent in the order queued. The queue takes the pointer, not a copy. A file may come
// without data, since loadFile reads it when its turn comes; a memory buffer that is not empty
// must bring its own.
bool DownloadManager::queueUpload(UploadQueueItem* item) {
    if (!item || item->mKind < 0 || item->mKind > static_cast<int>(kMaxKind))
        return false;
    if (item->mKind == DownloadManagerEvent::kMemoryBuffer && item->mSize > 0 && !item->mData)
        return false;
    mUploadQueue.push_back(item);
    return true;
}

// The event leaves the list, so the caller has to delete it; null when none waits.
DownloadManagerEvent* DownloadManager::getNextRcvdEvent() {
    return static_cast<DownloadManagerEvent*>(mReceivedEvents.popFront());
}

void DownloadManager::handlePacketStatus(PacketStatus&, bool& delivered) { mWindow.notice(delivered, &mConnectionId); }

// Writes at most one block and returns the bytes the stream grew by. A lost block has priority:
// while one waits, no new block is started. status gets the count and index only when a block was
// written.
int DownloadManager::transmit(BitStream* stream, PacketStatus& status, unsigned int byteBudget) {
    mError = kNoError;
    if (!stream)
        return 0;
    BlockFrame frame(*stream, byteBudget, kHeaderBits);
    if (!frame.reserved())
        return frame.close();
    int count = 0;
    int index = 0;
    if (mWindow.hasResend()) {
        // A lost block goes again whole under its index, or waits whole for a packet with room.
        BlockWindow::Entry& entry = mWindow.oldestResend();
        bool whole = true;
        entry.events.forEach([&](StreamableEvent& piece) {
            // After the first piece that does not fit, no other is tried. count then stays 0, and
            // finishIndexed rewinds over the pieces already written.
            whole = whole && writePiece(*stream, static_cast<_DownloadManagerEvent&>(piece));
        });
        if (whole) {
            count = entry.events.count();
            index = entry.index;
            mWindow.resentOldest();
        }
    } else if (!mUploadQueue.empty() && mWindow.mayStartBlock()) {
        EventList block;
        while (block.count() < kMaxPiecesPerBlock)
            if (_DownloadManagerEvent* piece = createAndWriteEvent(*stream))
                block.pushBack(piece);
            else
                break;
        count = block.count();
        // An index is used up only when at least one piece went in, so the receiver never waits
        // for a block that was not sent.
        if (count > 0)
            index = mWindow.sentNewBlock(std::move(block), frame.bitsTaken());
    }
    if (count > 0) {
        status.mDownloadEventCount = static_cast<unsigned char>(count);
        status.mDownloadBlockIndex = static_cast<unsigned char>(index);
    }
    return frame.finishIndexed(count, index, false, false);
}

// A piece that fails is taken back alone; the pieces before it stay in the stream.
bool DownloadManager::writePiece(BitStream& stream, _DownloadManagerEvent& piece) {
    stream.beginWrite();
    if (!piece.serialize(&stream)) {
        stream.cancelWrite();
        return false;
    }
    stream.endWrite();
    return true;
}

// Gives the next piece of the upload at the queue's front, already written to the stream, or null
// to end the block. The caller owns the piece.
DownloadManager::_DownloadManagerEvent* DownloadManager::createAndWriteEvent(BitStream& stream) {
    _DownloadManagerEvent* piece = nullptr;
    if (mCurrentUpload) {
        const unsigned int available = stream.getAvailableBits();
        // With 100 bits available, 91 remain after the chunk's header, which is room for 11 whole
        // bytes.
        const unsigned int room = available > kChunkHeaderBits ? (available - kChunkHeaderBits) / 8 : 0;
        const unsigned int length = std::min({mCurrentUpload->mSize - mUploadOffset, room, kChunkBytes});
        if (length == 0)
            return nullptr;
        piece = new _DownloadManagerEvent();
        if (!piece)
            return nullptr;
        piece->mIsDataChunk = true;
        piece->mLength = static_cast<unsigned char>(length);
        std::memcpy(piece->mData.data(), mCurrentUpload->mData.get() + mUploadOffset, length);
        if (!writePiece(stream, *piece)) {
            delete piece;
            return nullptr;
        }
        // The offset moves only after a successful write, so a chunk that failed is cut again for
        // a later packet.
        mUploadOffset += length;
    } else {
        piece = startUpload(stream);
        if (!piece)
            return nullptr;
    }
    // An empty item ends right after its start piece. The buffer can go before the other end
    // confirms anything, because each piece holds its own copy of its bytes for a resend.
    if (mUploadOffset >= mCurrentUpload->mSize) {
        mCurrentUpload->mData.reset();
        mCurrentUpload = nullptr;
        mUploadOffset = 0;
        mUploadQueue.pop_front();
    }
    return piece;
}

// Writes the piece that announces the front item. mCurrentUpload is left set only if that
// succeeded; otherwise the item stays at the front and is announced again later.
DownloadManager::_DownloadManagerEvent* DownloadManager::startUpload(BitStream& stream) {
    if (mUploadQueue.empty())
        return nullptr;
    UploadQueueItem& item = *mUploadQueue.front();
    const bool file = item.mKind != DownloadManagerEvent::kMemoryBuffer;
    // Loaded data stays in the item, so a start piece that did not fit does not cause a second
    // read of the file.
    if (file && !item.mData && !loadFile(item)) {
        // A file that cannot be read never will be: it leaves the queue rather than stopping the stream.
        mUploadQueue.pop_front();
        return nullptr;
    }
    auto* piece = new _DownloadManagerEvent();
    if (!piece)
        return nullptr;
    piece->mKind = item.mKind;
    piece->mSize = item.mSize;
    if (file) {
        // Only files send a name, cut to kNameBytes - 1 characters; a memory buffer's start piece
        // has length 0.
        const std::size_t length = strnlen(item.mName.data(), kNameBytes - 1);
        std::memcpy(piece->mData.data(), item.mName.data(), length);
        piece->mLength = static_cast<unsigned char>(length);
    }
    mCurrentUpload = &item;
    mUploadOffset = 0;
    if (!writePiece(stream, *piece)) {
        delete piece;
        mCurrentUpload = nullptr;
        return nullptr;
    }
    return piece;
}

// Reads the whole file into memory. Data and size are set together at the end, so a failure leaves
// the item as it was.
bool DownloadManager::loadFile(UploadQueueItem& item) {
    const std::string name(item.mName.data(), strnlen(item.mName.data(), kNameBytes - 1));
    const auto path = quor::tal2::io::GamePath::confine(name);
    using quor::tal2::io::fileManager;
    quor::tal2::SmartPtr<quor::tal2::io::IStream> file(
        path && fileManager ? fileManager->open(*path, quor::tal2::io::FM_OPEN_EXISTING, quor::tal2::io::FA_READ, 0)
                            : nullptr);
    auto* sized = file ? static_cast<quor::tal2::io::INonlinearStream*>(
                             file->queryInterface(quor::tal2::io::IID_INonlinearStream))
                       : nullptr;
    // A stream that cannot report its size counts as not opened, since the start piece has to
    // announce the size.
    if (!sized) {
        quor::tal2::debugError() << "Failed to open upload file " << name;
        return false;
    }
    const unsigned int size = sized->getSize();
    if (size > m_maxItemSize) {
        quor::tal2::debugError() << "Upload file " << name << " is larger than " << m_maxItemSize << " bytes";
        return false;
    }
    std::unique_ptr<unsigned char[]> data(new (std::nothrow) unsigned char[size > 0 ? size : 1]);
    if (!data) {
        quor::tal2::debugError() << "Failed to allocate memory for buffer";
        return false;
    }
    // A short read is a failure: the receiver completes an item only when exactly mSize bytes have
    // come.
    if (file->read(data.get(), size) != size) {
        quor::tal2::debugError() << "Failed to read upload file " << name;
        return false;
    }
    item.mData = std::move(data);
    item.mSize = size;
    return true;
}

}  // namespace quor::gw
