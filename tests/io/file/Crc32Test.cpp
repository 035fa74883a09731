/*
 * Checks the checksum routine on whole, split, merged and file data, and then the exact clock and
 * its sleeps. The checksum is a running value: each call continues from the result of the one
 * before, starting at 0. The file variant has no manager parameter and works through the global
 * file manager, which the test replaces with one over a fake disk.
 */
#include "io/file/Crc32.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/GamePaths.h"
#include "tests/support/ScopedSlot.h"
#include "io/file/System.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace quor::tal2::io {
namespace {

// The result comes back both as the return value and through the pointer, so a local that starts
// at 0 is enough for text in one piece.
unsigned int crcOf(const std::string& text) {
    unsigned int crc = 0;
    return Crc32::crc32(&crc, reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

TEST(Crc32, PublishedCheckValueAndPieces) {
    EXPECT_EQ(crcOf("123456789"), 0xFC891918u);
    EXPECT_EQ(crcOf(""), 0u);
    ASSERT_NE(Crc32::m_crc32Table, nullptr);
    // In a table for a CRC that takes the highest bit first, entry 1 is the polynomial itself.
    EXPECT_EQ(Crc32::m_crc32Table[1], 0x04C11DB7u);

    const auto* text = reinterpret_cast<const unsigned char*>("123456789");
    unsigned int crc = 0;
    Crc32::crc32(&crc, text, 4);
    // Four bytes and then five give the value of all nine in one call, because crc carries the
    // state between them. The zero and negative counts below leave it as it is.
    EXPECT_EQ(Crc32::crc32(&crc, text + 4, 5), 0xFC891918u);
    EXPECT_EQ(crc, 0xFC891918u);
    EXPECT_EQ(Crc32::crc32(&crc, text, 0), 0xFC891918u);
    EXPECT_EQ(Crc32::crc32(&crc, text, -5), 0xFC891918u);
}

TEST(Crc32, MergeIsTheCrcOfBothValuesLittleEndian) {
    // Little endian, 0x04030201 contributes the bytes 01 02 03 04 and 0x08070605 then adds 05 to
    // 08.
    EXPECT_EQ(Crc32::crc32merge(0x04030201, 0x08070605), crcOf("\x01\x02\x03\x04\x05\x06\x07\x08"));
    EXPECT_EQ(Crc32::crc32merge(0, 0), crcOf(std::string(8, '\0')));
}

TEST(Crc32, FileChecksumThroughTheFileManager) {
    SmartPtr<tarvos::test::FakeArchive> disk(new tarvos::test::FakeArchive());
    disk->add("data/file.bin", "xx123456789");
    SmartPtr<FileManager> manager(new FileManager());
    manager->setBaseSystem(disk);
    tarvos::test::ScopedSlot<IFileManager*> fileSlot(fileManager, manager);
    const GamePath file = tarvos::test::gamePath("data/file.bin");
    unsigned int crc = 0;
    // A count of 0 means up to the end of the file, here all 11 bytes.
    EXPECT_TRUE(Crc32::calcFileCheckSum(file, &crc, 0, 0));
    EXPECT_EQ(crc, crcOf("xx123456789"));
    // Offset 2 skips "xx" and the 9 bytes left are the check text.
    EXPECT_TRUE(Crc32::calcFileCheckSum(file, &crc, 2, 9));
    EXPECT_EQ(crc, 0xFC891918u);
    EXPECT_TRUE(Crc32::calcFileCheckSum(file, &crc, 2, 100));  // a short file: what could be read
    EXPECT_EQ(crc, 0xFC891918u);
    EXPECT_TRUE(Crc32::calcFileCheckSum(file, &crc, 50, 4));   // past the end: nothing
    EXPECT_EQ(crc, 0u);
    crc = 7;
    // A file that cannot be opened leaves the caller's value alone, unlike a read past the end,
    // which sets it to 0.
    EXPECT_FALSE(Crc32::calcFileCheckSum(tarvos::test::gamePath("data/missing.bin"), &crc, 0, 0));
    EXPECT_EQ(crc, 7u);
    fileSlot.restore();
}

TEST(ExactTime, StartsNearZeroAfterAReset) {
    System::resetExactTime();
    double t = System::getExactTime();
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 60.0);
    EXPECT_GT(waitticks, 0);
    EXPECT_EQ(System::getInfo(), 1);
}

TEST(ExactTime, ASleepToATimeEndsNotBeforeIt) {
    System::resetExactTime();
    // Both after a reset and with the clock's start well behind.
    for (double after : {0.0, 0.2}) {
        SCOPED_TRACE(after);
        while (System::getExactTime() < after)
            System::sleep(10);
        // The deadline is a point on the same clock and not a duration, so it must be taken after
        // the wait above.
        const double deadline = System::getExactTime() + 0.003;
        System::sleepUntil(deadline);
        EXPECT_GE(System::getExactTime(), deadline);
    }
    // Neither a time passed nor one never reached holds the caller.
    System::sleepUntil(-1.0);
    System::sleepUntil(std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace quor::tal2::io
