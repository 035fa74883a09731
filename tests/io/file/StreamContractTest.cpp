// What every stream promises alike, checked on each kind over the same ten bytes: skip moves forward
// or to the end and says whether it skipped the whole count, and an empty write writes nothing.
#include "io/file/BufferedStream.h"
#include "io/file/MemStream.h"
#include "io/file/Win32FileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace quor::tal2::io {
namespace {

// The array also holds a terminating zero, so writers pass the length 10 explicitly instead of its
// size.
const char kData[] = "0123456789";

// A named way to build one kind of stream. Each result must hold the ten bytes and stand at
// position 0, since the tests compare absolute positions; the name labels failures.
struct StreamKind {
    const char* name;
    std::function<SmartPtr<INonlinearStream>(const tarvos::test::TempDir&)> make;
};

SmartPtr<INonlinearStream> memory(const tarvos::test::TempDir&) {
    SmartPtr<MemStream> stream(new MemStream());
    stream->write(kData, 10);
    // Writing left the position at 10, so it is rewound to meet the same start as a freshly opened
    // file.
    stream->seek(SEEK_ORIGIN_BEGIN, 0);
    // The local pointer drops its reference on return, so the result needs one of its own.
    return addRefed<INonlinearStream>(stream.get());
}

SmartPtr<INonlinearStream> file(const tarvos::test::TempDir& dir, unsigned int flags) {
    dir.write("ten.bin", kData);
    SmartPtr<Win32FileSystem> files(new Win32FileSystem());
    SmartPtr<IStream> opened(files->open((dir.path() / "ten.bin").string(), FM_OPEN_EXISTING, FA_READ_WRITE, flags));
    // A failed open gives an empty pointer, which the ASSERT_TRUE in each test reports with the
    // kind's name.
    return addRefed(opened ? static_cast<INonlinearStream*>(opened->queryInterface(IID_INonlinearStream)) : nullptr);
}

const StreamKind kKinds[] = {
    {"memory", memory},
    {"file", [](const tarvos::test::TempDir& dir) { return file(dir, OPEN_FLAG_UNBUFFERED); }},
    {"buffered memory",
        [](const tarvos::test::TempDir& dir) {
            SmartPtr<BufferedStream> buffered(new BufferedStream());
            // The temporary from memory() ends with this statement, so the buffered stream lives
            // on its own reference to it.
            buffered->setStream(memory(dir).get());
            return addRefed<INonlinearStream>(buffered.get());
        }},
};

TEST(StreamContract, SkipMovesForwardOrToTheEndAndTellsWhetherItSkippedTheWholeCount) {
    for (const StreamKind& kind : kKinds) {
        // Declared before the stream, so the stream is released before the directory object is
        // destroyed.
        tarvos::test::TempDir dir;
        SmartPtr<INonlinearStream> stream = kind.make(dir);
        ASSERT_TRUE(stream) << kind.name;
        EXPECT_TRUE(stream->skip(0)) << kind.name;
        // Skipping 4 lands on the byte '4'; reading it moves to 5, and 5 more reach the end at 10.
        EXPECT_TRUE(stream->skip(4)) << kind.name;
        char byte = 0;
        EXPECT_EQ(stream->read(&byte, 1), 1u) << kind.name;
        EXPECT_EQ(byte, '4') << kind.name;
        EXPECT_TRUE(stream->skip(5)) << kind.name;  // exactly to the end
        EXPECT_EQ(stream->getPosition(), 10u) << kind.name;
        EXPECT_TRUE(stream->skip(0)) << kind.name;
        EXPECT_FALSE(stream->skip(1)) << kind.name;
        EXPECT_EQ(stream->getPosition(), 10u) << kind.name;

        ASSERT_TRUE(stream->seek(SEEK_ORIGIN_BEGIN, 7)) << kind.name;
        // From 7 only 3 bytes remain, so the position stops at 10 and the result is false.
        EXPECT_FALSE(stream->skip(100)) << kind.name;
        EXPECT_EQ(stream->getPosition(), 10u) << kind.name;
        EXPECT_EQ(stream->read(&byte, 1), 0u) << kind.name;
    }
}

TEST(StreamContract, AnEmptyWriteWritesNothingWhateverTheBuffer) {
    for (const StreamKind& kind : kKinds) {
        tarvos::test::TempDir dir;
        SmartPtr<INonlinearStream> stream = kind.make(dir);
        ASSERT_TRUE(stream) << kind.name;
        // A null buffer is allowed with a count of zero, and neither the position nor the size may
        // move.
        EXPECT_EQ(stream->write(nullptr, 0), 0u) << kind.name;
        EXPECT_EQ(stream->getPosition(), 0u) << kind.name;
        EXPECT_EQ(stream->getSize(), 10u) << kind.name;
    }
}

}  // namespace
}  // namespace quor::tal2::io
