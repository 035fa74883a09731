#pragma once
// DownloadManager: stream 3 of a connection, whole items (files or memory buffers) in pieces, by the block
// scheme of the game events: blocks of at most 255 pieces under 5-bit indices, confirmed in order, lost
// blocks sent again whole. The receiver rebuilds one item at a time and hands it over as a
// DownloadManagerEvent; a file is written below "user:/Downloads/" under the relative name the sender gave
// and nothing there is ever run. Only a client reads these blocks, and no part of the game queues items to
// send, so a server never writes a file.
//
// Block: piece count (8), block index (5), then the pieces. Piece: header flag (1); a header then has the
// kind (ranged 0 to 4, 3 bits), the size (32) and the name's length (8) and characters; a chunk the length
// (8, at most 128) and the bytes.
#include "game/api/IStreamManagers.h"
#include "game/net/streams/BlockWindow.h"
#include "game/net/streams/DownloadManagerEvent.h"
#include "game/net/streams/EventList.h"
#include "game/net/streams/StreamManagerBase.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace quor::tal2::io {
class GamePath;
}

namespace quor::gw {

class DownloadManager final : public StreamManagerBase<IDownloadManager> {
public:
    static constexpr unsigned int kHeaderBits = 13;
    static constexpr int kMaxPiecesPerBlock = 255;
    static constexpr unsigned int kChunkBytes = 128;
    static constexpr std::size_t kNameBytes = 128;
    static constexpr unsigned int kMaxKind = 4;

    // An item to send, and the item being received. The data of an item sent is freed once its last piece is
    // written; the record belongs to whoever queued it.
    struct UploadQueueItem {
        int mKind = DownloadManagerEvent::kMemoryBuffer;
        // Zero-terminated; empty for a memory buffer.
        std::array<char, kNameBytes> mName{};
        std::unique_ptr<unsigned char[]> mData;
        unsigned int mSize = 0;
    };

    // One piece of a block: an item's header or a chunk of its data.
    struct _DownloadManagerEvent final : PooledEvent {
        GameEventType getType() const override { return GameEventType::DownloadManagerEvent; }
        // False (the stream's error cleared) for a piece that cannot be written, or read: a name of 128
        // characters or more, a chunk over 128 bytes, a kind above 4, a cut-off piece.
        bool serialize(quor::tal2::io::BitStream* stream) override;
        bool deSerialize(quor::tal2::io::BitStream* stream) override;

        bool mIsDataChunk = false;
        int mKind = 0;
        unsigned int mSize = 0;
        unsigned char mLength = 0;
        std::array<unsigned char, kChunkBytes> mData{};
    };

    // The largest item a client takes.
    static void setMaxItemSize(unsigned int bytes) { m_maxItemSize = bytes; }
    static unsigned int getMaxItemSize() { return m_maxItemSize; }
    // Where a received file of that name goes; nothing for a name that is empty, absolute or has a ".."
    // component.
    static std::optional<quor::tal2::io::GamePath> downloadPath(const std::string& name);

    // Queues an item to send; false for null, a kind above 4, or a memory buffer without its bytes.
    bool queueUpload(UploadQueueItem* item);
    DownloadManagerEvent* getNextRcvdEvent() override;

    bool processReceivedPacket(quor::tal2::io::BitStream* stream) override;
    void handlePacketStatus(PacketStatus& status, bool& delivered) override;
    int transmit(quor::tal2::io::BitStream* stream, PacketStatus& status, unsigned int byteBudget) override;

    int getNumUnconfirmed() const { return mWindow.getNumUnconfirmed(); }
    const BlockWindow& getWindow() const { return mWindow; }
    std::size_t getUploadQueueCount() const { return mUploadQueue.size(); }
    bool isReceiving() const { return mCurrentDownload != nullptr; }

private:
    ~DownloadManager() override = default;

    static bool writePiece(quor::tal2::io::BitStream& stream, _DownloadManagerEvent& piece);
    // The next piece of the item being sent, written into the stream; null when none fits or none is due.
    _DownloadManagerEvent* createAndWriteEvent(quor::tal2::io::BitStream& stream);
    // Makes the front item the one being sent and writes its header.
    _DownloadManagerEvent* startUpload(quor::tal2::io::BitStream& stream);
    // A file item's bytes through the file manager; false (reported) when it cannot be read.
    static bool loadFile(UploadQueueItem& item);
    // The pieces of a block due, in order; false when a piece did not fit the item being received (the item
    // and the rest of the block are dropped).
    bool assembleData(EventList& pieces);
    bool takePiece(_DownloadManagerEvent& piece);
    // The item received whole goes to the received events (a file written first); false when its name is
    // refused.
    bool finishDownload();
    void dropDownload();
    bool refuse(quor::tal2::io::BitStream& stream, const char* why);

    static unsigned int m_maxItemSize;

    std::deque<UploadQueueItem*> mUploadQueue;
    BlockWindow mWindow;
    EventList mReceivedEvents;
    UploadQueueItem* mCurrentUpload = nullptr;
    unsigned int mUploadOffset = 0;
    std::unique_ptr<UploadQueueItem> mCurrentDownload;
    unsigned int mDownloadOffset = 0;
};

}  // namespace quor::gw
