// The download stream's receiving side: blocks read, held until due, and their pieces put together into items.
#include "game/net/streams/DownloadManager.h"

#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "game/api/IGameServer.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "io/net/BitStream.h"

#include <cstring>
#include <new>
#include <utility>

namespace quor::gw {

using quor::tal2::debugError;
using quor::tal2::io::BitStream;

// Reads and checks a whole block before the window sees it, so a block that is cut off or
// malformed changes nothing in the window or the current item. A count of 0 is accepted and stores
// nothing. Each refusal goes through refuse, which sets mError.
bool DownloadManager::processReceivedPacket(BitStream* stream) {
    mError = kNoError;
    if (!stream)
        return false;
    // Files and buffers go from a server to its clients only.
    if (getGameServer())
        return refuse(*stream, "a server takes no downloads");
    const unsigned int start = stream->getBitPosition();
    const unsigned int count = stream->readUnsigned(8);
    const int index = static_cast<int>(stream->readUnsigned(5));
    if (stream->getError())
        return refuse(*stream, "the header is cut off");
    if (count > 0) {
        EventList block;
        for (unsigned int i = 0; i < count; ++i) {
            auto* piece = new _DownloadManagerEvent();
            if (!piece) {
                debugError() << "Failed to create event";
                return refuse(*stream, "no room for its pieces");
            }
            // The block owns the piece before it is read, so the early returns below need no
            // delete.
            block.pushBack(piece);
            if (!piece->deSerialize(stream)) {
                debugError() << "Failed to deSerialize event";
                return refuse(*stream, "a piece cannot be read");
            }
            // Checked before takePiece allocates mSize bytes. Data chunks carry no size of their
            // own.
            if (!piece->mIsDataChunk && piece->mSize > m_maxItemSize)
                return refuse(*stream, "an item is larger than a client takes");
        }
        if (const char* why = BlockWindow::refusal(mWindow.store(index, std::move(block))))
            return refuse(*stream, why);
        bool sound = true;
        // One arrival can release several blocks: with 5 due and 6 and 7 waiting, storing 5
        // assembles all three in order. assembleData stands before the && so that later blocks are
        // still taken after one has failed.
        for (EventList due; mWindow.takeNextDue(due);)
            sound = assembleData(due) && sound;
        if (!sound)
            return refuse(*stream, "a piece does not fit the item being received");
    }
    mLastBlockBits = stream->getBitPosition() - start;
    return true;
}

// Consumes the pieces in order. On a bad one the half-built item and the rest of this block are
// thrown away, which leaves no item active for the next start piece.
bool DownloadManager::assembleData(EventList& pieces) {
    while (StreamableEvent* next = pieces.popFront()) {
        std::unique_ptr<_DownloadManagerEvent> piece(static_cast<_DownloadManagerEvent*>(next));
        if (!takePiece(*piece)) {
            dropDownload();
            pieces.destroy();
            return false;
        }
    }
    return true;
}

// An item is one start piece with kind, size and name, then data chunks until mSize bytes are in.
// False means that the piece contradicts this order or that finishDownload refused the item's
// name.
bool DownloadManager::takePiece(_DownloadManagerEvent& piece) {
    if (!piece.mIsDataChunk) {
        if (mCurrentDownload) {
            debugError() << "currentdownload item already active";
            return false;
        }
        auto item = std::make_unique<UploadQueueItem>();
        item->mKind = piece.mKind;
        item->mSize = piece.mSize;
        // At least one byte is asked for, so a null buffer means a failed allocation even for an
        // empty item.
        item->mData.reset(new (std::nothrow) unsigned char[piece.mSize > 0 ? piece.mSize : 1]);
        if (!item->mData) {
            debugError() << "Failed to allocate memory for buffer";
            return true;
        }
        std::memcpy(item->mName.data(), piece.mData.data(), piece.mLength);
        mCurrentDownload = std::move(item);
        mDownloadOffset = 0;
        // No chunk follows an empty item, so it is finished at once.
        return mCurrentDownload->mSize > 0 || finishDownload();
    }
    if (!mCurrentDownload) {
        debugError() << "Download data without an item";
        return false;
    }
    // mDownloadOffset never passes mSize, so the subtraction cannot wrap. With size 100 and offset
    // 96, a chunk of 5 is refused and one of 4 completes the item.
    if (piece.mLength > mCurrentDownload->mSize - mDownloadOffset) {
        debugError() << "Download data past the end of its item";
        return false;
    }
    std::memcpy(mCurrentDownload->mData.get() + mDownloadOffset, piece.mData.data(), piece.mLength);
    mDownloadOffset += piece.mLength;
    return mDownloadOffset < mCurrentDownload->mSize || finishDownload();
}

namespace {

// True only when all bytes were written. An empty item just creates its file.
bool writeFile(const quor::tal2::io::GamePath& path, const unsigned char* data, unsigned int size) {
    using namespace quor::tal2::io;
    quor::tal2::SmartPtr<IStream> file(fileManager ? fileManager->open(path, FM_CREATE, FA_WRITE, 0) : nullptr);
    return file && (size == 0 || file->write(data, size) == size);
}

}  // namespace

// Turns the completed item into an event for getNextRcvdEvent. The item is moved out first, so the
// next one can start whatever happens here. A refused name returns false and the block is reported
// bad; a failed write returns true, costing only this item.
bool DownloadManager::finishDownload() {
    std::unique_ptr<UploadQueueItem> item = std::move(mCurrentDownload);
    mDownloadOffset = 0;
    const bool file = item->mKind != DownloadManagerEvent::kMemoryBuffer;
    const std::string name(item->mName.data());
    std::optional<quor::tal2::io::GamePath> path;
    if (file) {
        path = downloadPath(name);
        if (!path) {
            debugError() << "Downloaded file name refused: " << name;
            return false;
        }
    }
    auto* event = new DownloadManagerEvent();
    if (!event) {
        debugError() << "Failed to create event";
        return true;
    }
    event->mKind = item->mKind;
    event->mSize = item->mSize;
    if (file) {
        event->mName = name;
        if (!writeFile(*path, item->mData.get(), item->mSize)) {
            debugError() << "Failed to write downloaded file " << path->str();
            delete event;
            return true;
        }
    } else {
        // A memory buffer travels inside its event, while a file's event carries only the name and
        // size.
        event->mData = std::move(item->mData);
    }
    mReceivedEvents.pushBack(event);
    return true;
}

void DownloadManager::dropDownload() {
    mCurrentDownload.reset();
    mDownloadOffset = 0;
}

// Returns false in every case so that callers can return it directly. The stream's error is
// cleared, and the failure is kept in mError instead.
bool DownloadManager::refuse(BitStream& stream, const char* why) {
    debugError() << "Download block of connection " << mConnectionId << " refused: " << why;
    stream.resetError();
    mError = kBadBlock;
    return false;
}

}  // namespace quor::gw
