// The download stream: items in pieces of at most 128 bytes after their header, memory buffers handed over,
// files written below the downloads folder, lost blocks sent again whole, and everything a client refuses
// (damaged pieces, names that climb out, items over the limit) or a server must never read.
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/net/streams/StreamPair.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/EventPool.h"
#include "tests/support/ScopedSlot.h"

#include "core/SmartPtr.h"
#include "game/net/streams/DownloadManager.h"
#include "io/file/FileManager.h"
#include "io/net/BitStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace tarvos::test::downloads {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;
using quor::tal2::io::BitStream;
using Item = DownloadManager::UploadQueueItem;
using Piece = DownloadManager::_DownloadManagerEvent;

// Drives two DownloadManager objects by hand, without a connection between them. A test queues an
// item on the sender, send() turns the queue into the bytes of one block, receive() feeds these to
// the receiver, and takeAll() drains the finished events. Between sending and receiving, a test
// can drop the bytes, limit their size or replace them with a block it wrote itself. report()
// tells the sender what became of a block and comes after the send it speaks of. File writes end
// in a fake archive set under the global file manager, so paths and contents can be checked.
std::unique_ptr<Item> itemOf(const std::string& bytes, int kind = DownloadManagerEvent::kMemoryBuffer,
    const std::string& name = "") {
    auto item = std::make_unique<Item>();
    item->mKind = kind;
    // Copies at most one character less than the array holds, so its last element keeps what the
    // constructor put there.
    std::memcpy(item->mName.data(), name.data(), std::min(name.size(), item->mName.size() - 1));
    item->mSize = static_cast<unsigned int>(bytes.size());
    // One byte more than the size is allocated and mSize leaves it out, so an empty item still has
    // a buffer.
    item->mData.reset(new unsigned char[bytes.size() + 1]);
    std::memcpy(item->mData.get(), bytes.data(), bytes.size());
    return item;
}

// The values repeat every 256 bytes, so neighbouring chunks of 128 differ at every position: index
// 0 gives 3, index 128 gives 131 (899 mod 256), and index 256 gives 3 again. Chunks stored in the
// wrong neighbouring place therefore show up in a comparison.
std::string pattern(std::size_t n) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

class DownloadManagerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the file manager is already in the global
    // slot when it gets the fake disk.
    DownloadManagerTest() { files->setBaseSystem(disk); }

    // Returns only the bytes written, so a transmit that wrote nothing gives an empty vector. The
    // limit is what a test lowers to make a packet too small.
    std::vector<unsigned char> send(unsigned int limit = 1400, PacketStatus* out = nullptr) {
        BitStream stream(2048);
        stream.setByteSizeLimit(limit);
        PacketStatus status;
        sender->transmit(&stream, status, 0);
        if (out)
            *out = status;
        return {stream.getBuffer(), stream.getBuffer() + stream.getByteSize()};
    }
    bool receive(const std::vector<unsigned char>& bytes) {
        BitStream stream(2048);
        stream.set(bytes.data(), static_cast<unsigned int>(bytes.size()));
        // The stream is rewound and put into read mode before the receiver sees it, so reading
        // starts at the block's first bit.
        stream.seekBits(quor::tal2::io::SEEK_ORIGIN_BEGIN);
        stream.setMode(quor::tal2::io::BS_READ);
        return receiver->processReceivedPacket(&stream);
    }
    // The status is a fresh one and not the one send() filled, so nothing but the flag describes
    // the outcome. Report blocks in the order they were sent.
    void report(bool delivered) {
        PacketStatus status;
        sender->handlePacketStatus(status, delivered);
    }
    // The pieces of a block: header (true) or chunk with its length.
    static std::vector<std::pair<bool, int>> piecesOf(const std::vector<unsigned char>& bytes) {
        BitStream stream(2048);
        stream.set(bytes.data(), static_cast<unsigned int>(bytes.size()));
        stream.setMode(quor::tal2::io::BS_READ);
        const unsigned int count = stream.readUnsigned(8);
        // The block index is read only to get past it: the first piece starts after 8 bits of
        // count and 5 bits of index.
        stream.readUnsigned(5);
        std::vector<std::pair<bool, int>> pieces;
        for (unsigned int i = 0; i < count; ++i) {
            Piece piece;
            EXPECT_TRUE(piece.deSerialize(&stream));
            pieces.emplace_back(!piece.mIsDataChunk, piece.mLength);
        }
        return pieces;
    }
    bool nothingOpened() const {
        // The search from position 0 matches only calls that begin with "open", not those that
        // have the word further on.
        for (const std::string& call : disk->mCalls)
            if (call.rfind("open", 0) == 0)
                return false;
        return true;
    }
    // Each event handed out now belongs to the caller, so it goes straight into a unique_ptr. A
    // null pointer ends the loop.
    std::vector<std::unique_ptr<DownloadManagerEvent>> takeAll() {
        std::vector<std::unique_ptr<DownloadManagerEvent>> events;
        while (DownloadManagerEvent* event = receiver->getNextRcvdEvent())
            events.emplace_back(event);
        return events;
    }

    // Members are built from top to bottom and destroyed in reverse. The pool therefore outlives
    // both managers, the log exists before the game that refers to it, and the file manager before
    // the slot that points to it. Keep this order when adding members.
    EventPool pool;
    CallLog log;
    FakeGame clientGame{log};
    // Tests run with no game in the global slot unless they put one in, as the server test does.
    ScopedSlot<IGame*> gameSlot{game, nullptr};
    SmartPtr<quor::tal2::io::FileManager> files{new quor::tal2::io::FileManager()};
    SmartPtr<FakeArchive> disk{new FakeArchive()};
    ScopedSlot<quor::tal2::io::IFileManager*> fileSlot{quor::tal2::io::fileManager, files};
    SmartPtr<DownloadManager> sender{new DownloadManager()};
    SmartPtr<DownloadManager> receiver{new DownloadManager()};
};

TEST_F(DownloadManagerTest, ABufferOf300BytesGoesAsHeaderThen128And128And44) {
    auto item = itemOf(pattern(300));
    // The sender gets a plain pointer while the test keeps the item, so the item must live until
    // it has been sent.
    ASSERT_TRUE(sender->queueUpload(item.get()));
    PacketStatus status;
    const std::vector<unsigned char> block = send(1400, &status);
    // 300 = 128 + 128 + 44, which with the header makes four pieces. The header's own length reads
    // as 0.
    EXPECT_EQ(piecesOf(block), (std::vector<std::pair<bool, int>>{{true, 0}, {false, 128}, {false, 128}, {false, 44}}));
    EXPECT_EQ(status.mDownloadEventCount, 4);
    EXPECT_EQ(status.mDownloadBlockIndex, 0);
    // The item leaves the queue once its last piece is written, before any report on the block.
    EXPECT_EQ(sender->getUploadQueueCount(), 0u);
    EXPECT_FALSE(item->mData) << "the sent item's bytes are freed";
    ASSERT_TRUE(receive(block));
    auto events = takeAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->mKind, DownloadManagerEvent::kMemoryBuffer);
    EXPECT_EQ(events[0]->mName, "");
    ASSERT_EQ(events[0]->mSize, 300u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(events[0]->mData.get()), 300), pattern(300));
}

// A size of 0 is complete with the header, so no chunk follows and the receiver is not left
// waiting for one.
TEST_F(DownloadManagerTest, AnEmptyItemIsItsHeaderAlone) {
    auto item = itemOf("");
    ASSERT_TRUE(sender->queueUpload(item.get()));
    const std::vector<unsigned char> block = send();
    EXPECT_EQ(piecesOf(block), (std::vector<std::pair<bool, int>>{{true, 0}}));
    EXPECT_EQ(sender->getUploadQueueCount(), 0u);
    ASSERT_TRUE(receive(block));
    auto events = takeAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->mSize, 0u);
    EXPECT_FALSE(receiver->isReceiving());
}

TEST_F(DownloadManagerTest, AFileIsWrittenBelowTheDownloadsFolderAndNamedInItsEvent) {
    auto item = itemOf("line one\nline two\n", 1, "maps/notes.txt");
    ASSERT_TRUE(sender->queueUpload(item.get()));
    ASSERT_TRUE(receive(send()));
    auto events = takeAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->mName, "maps/notes.txt");
    // A file's bytes go to the disk and not into the event, which carries just the name.
    EXPECT_FALSE(events[0]->mData);
    EXPECT_EQ(disk->written("user:/Downloads/maps/notes.txt"), "line one\nline two\n");
}

TEST_F(DownloadManagerTest, NamesThatLeaveTheDownloadsFolderAreRefusedAndNothingIsWritten) {
    for (const char* name : {"../settings.con", "maps/../../x.con", "/etc/x", "c:/x", "user:/x"}) {
        // Both managers are replaced for each name, so an error or a block index left by the name
        // before cannot cause the refusal. Assigning to the members matters because send() and
        // receive() use those.
        SmartPtr<DownloadManager> fresh(new DownloadManager());
        receiver = fresh;
        auto item = itemOf("payload", 1, name);
        SmartPtr<DownloadManager> from(new DownloadManager());
        sender = from;
        ASSERT_TRUE(sender->queueUpload(item.get()));
        DebugCapture capture;
        EXPECT_FALSE(receive(send())) << name;
        EXPECT_EQ(receiver->getError(), 2) << name;
        EXPECT_TRUE(takeAll().empty()) << name;
    }
    // A component that is exactly ".." is refused even at the end of a path, while "..x" only
    // begins with dots and is an ordinary name.
    EXPECT_FALSE(DownloadManager::downloadPath("maps/..").has_value());
    EXPECT_TRUE(DownloadManager::downloadPath("maps/..x/y").has_value());
    EXPECT_TRUE(nothingOpened());
}

// Blocks written by hand, so that they can be damaged.
class DamagedBlockTest : public DownloadManagerTest {
protected:
    // Writes a block field by field without the sender. The count given to the constructor is not
    // compared with the pieces added, and the calls chain so that a block can be built in one
    // expression.
    struct Writer {
        BitStream stream{2048};
        Writer(unsigned int count, unsigned int index) {
            stream.writeUnsigned(count, 8);
            stream.writeUnsigned(index, 5);
        }
        // The name's length goes out in 8 bits before its characters, so names longer than the
        // receiver allows can still be written, up to 255.
        Writer& header(unsigned int kind, unsigned int size, const std::string& name) {
            stream.writeBool(true);
            stream.writeUnsigned(kind, 0, 4);
            stream.writeUnsigned(size, 32);
            stream.writeUnsigned(static_cast<unsigned int>(name.size()), 8);
            for (char c : name)
                stream.writeUnsigned(static_cast<unsigned char>(c), 8);
            return *this;
        }
        // The announced length and the number of bytes written are separate arguments, so a chunk
        // may claim a length it does not have.
        Writer& chunk(unsigned int length, unsigned int bytes) {
            stream.writeBool(false);
            stream.writeUnsigned(length, 8);
            for (unsigned int i = 0; i < bytes; ++i)
                stream.writeUnsigned(0xAB, 8);
            return *this;
        }
        std::vector<unsigned char> bytes() const { return {stream.getBuffer(), stream.getBuffer() + stream.getByteSize()}; }
    };
};

TEST_F(DamagedBlockTest, DamagedPiecesAreRefusedWithError2AndStoreNothing) {
    const std::string longName(128, 'n');
    struct Case {
        const char* what;
        std::vector<unsigned char> block;
    };
    // Each block breaks one rule and keeps the others: the 129-byte chunk fits its item of 200
    // bytes and fails only on the piece limit, and the 6-byte chunk is small but passes an item
    // size of 5. The lone byte at the end holds the count and none of the index.
    const Case cases[] = {
        {"a chunk over 128 bytes", Writer(2, 0).header(3, 200, "").chunk(129, 129).bytes()},
        {"a chunk without an item", Writer(1, 0).chunk(10, 10).bytes()},
        {"a chunk past its item's size", Writer(2, 0).header(3, 5, "").chunk(6, 6).bytes()},
        {"a name of 128 characters", Writer(1, 0).header(1, 4, longName).bytes()},
        {"an item over the limit", Writer(1, 0).header(3, DownloadManager::getMaxItemSize() + 1, "").bytes()},
        {"a second header while receiving", Writer(2, 0).header(3, 5, "").header(3, 5, "").bytes()},
        {"a block cut off", [] {
             std::vector<unsigned char> bytes = Writer(2, 0).header(3, 100, "").chunk(100, 100).bytes();
             // 40 bytes are 320 bits, while the chunk's data alone needs 800, so the cut falls
             // inside that data and the header before it is whole.
             bytes.resize(40);
             return bytes;
         }()},
        {"a header cut off", {0x01}},
    };
    for (const Case& c : cases) {
        // A fresh receiver per case keeps a half-received item or an old error from causing the
        // next refusal.
        SmartPtr<DownloadManager> fresh(new DownloadManager());
        receiver = fresh;
        DebugCapture capture;
        EXPECT_FALSE(receive(c.block)) << c.what;
        EXPECT_EQ(receiver->getError(), 2) << c.what;
        EXPECT_TRUE(takeAll().empty()) << c.what;
        EXPECT_FALSE(capture.errors().empty()) << c.what;
    }
}

TEST_F(DamagedBlockTest, TheReceiveWindowRefusesIndicesOutsideIt) {
    struct Case {
        unsigned int index;
        bool stored;
    };
    // Starting at 0, a receiver takes indices 0 to 13. Index 31 is refused as well: in 5 bits it
    // is the one just behind 0.
    for (const Case& c : {Case{0, true}, Case{13, true}, Case{14, false}, Case{31, false}}) {
        SmartPtr<DownloadManager> fresh(new DownloadManager());
        receiver = fresh;
        DebugCapture capture;
        EXPECT_EQ(receive(Writer(1, c.index).header(3, 0, "").bytes()), c.stored) << c.index;
    }
    DebugCapture capture;
    // This is still the receiver that refused index 31 in the last turn of the loop, so a refusal
    // does not stop it from storing a good block. Block 13 then waits for those before it, and a
    // second 13 is refused.
    ASSERT_TRUE(receive(Writer(1, 13).header(3, 0, "").bytes()));
    EXPECT_FALSE(receive(Writer(1, 13).header(3, 0, "").bytes()));
    EXPECT_EQ(receiver->getError(), 2) << "an index already waiting";
}

TEST_F(DownloadManagerTest, AServerNeverReadsADownloadBlock) {
    // The refusal comes from the game in the global slot, since the receiver itself is built as in
    // the other tests.
    clientGame.isServer = true;
    gameSlot.set(&clientGame);
    auto item = itemOf("payload", 1, "x.txt");
    ASSERT_TRUE(sender->queueUpload(item.get()));
    DebugCapture capture;
    EXPECT_FALSE(receive(send()));
    EXPECT_EQ(receiver->getError(), 2);
    EXPECT_TRUE(nothingOpened());
}

TEST_F(DownloadManagerTest, ALostBlockThatNoLongerFitsKeepsAllItsPiecesForALaterPacket) {
    auto item = itemOf(pattern(1000));
    ASSERT_TRUE(sender->queueUpload(item.get()));
    const std::vector<unsigned char> lost = send();
    report(false);
    // 1000 bytes make a header and eight chunks, seven of 128 and one of 104. A limit of 100 bytes
    // could hold some of these pieces, but a resend is never split, so nothing is written and this
    // is no error.
    EXPECT_EQ(send(100).size(), 0u);
    EXPECT_EQ(sender->getError(), 0);
    const std::vector<unsigned char> again = send();
    // The resend has the same index and the same bytes, although the item has already left the
    // upload queue.
    EXPECT_EQ(again, lost);
    ASSERT_TRUE(receive(again));
    auto events = takeAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(events[0]->mData.get()), 1000), pattern(1000));
}

TEST(DownloadStreamTest, ABigItemCrossesALossyLinkWhole) {
    StreamPair pair(0.3, 3);
    auto* sender = static_cast<DownloadManager*>(pair.sender->getDownloadManager());
    auto* receiver = static_cast<DownloadManager*>(pair.receiver->getDownloadManager());
    // 20000 bytes are 156 full chunks and one of 32, so this item needs many packets. The second
    // one, of 333 bytes, must still arrive after it.
    auto first = itemOf(pattern(20000));
    auto second = itemOf(pattern(333));
    ASSERT_TRUE(sender->queueUpload(first.get()));
    ASSERT_TRUE(sender->queueUpload(second.get()));
    std::vector<std::unique_ptr<DownloadManagerEvent>> events;
    // The packet cap ends the loop if the items never arrive, and the count check below then fails
    // instead of the test hanging.
    for (int packet = 0; packet < 500 && events.size() < 2; ++packet) {
        ASSERT_TRUE(pair.step());
        while (DownloadManagerEvent* event = receiver->getNextRcvdEvent())
            events.emplace_back(event);
    }
    EXPECT_FALSE(pair.refused);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(events[0]->mData.get()), events[0]->mSize), pattern(20000));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(events[1]->mData.get()), events[1]->mSize), pattern(333));
}

}  // namespace
}  // namespace tarvos::test::downloads
