// The menu streams over the engine's files: a whole file read into memory, a file written anew, the
// information stream that drops text, and streams whose file did not open.
#include "menu/engine/MenuStreams.h"
#include "tests/menu/engine/MenuEngineFixture.h"
#include "tests/support/GamePaths.h"

namespace tarvos::test {
namespace {

using quor::tal2::menu::InfoOStream;
using quor::tal2::menu::IStream;
using quor::tal2::menu::OStream;

// Reads and writes small files in the fixture's temporary folder through the engine's file
// manager, and checks the counts, positions and results the streams answer. The read tests need
// their file on disk before the stream opens; the write test reads its result back through a
// second stream.
class MenuStreamsTest : public MenuEngineTest {};

TEST_F(MenuStreamsTest, AReadStreamServesTheWholeFileAndSeeks) {
    folder.write("menu/ten.bin", "0123456789");
    // The path differs in case from the file written above, and the open must still find it.
    IStream stream(gamePath("Menu/TEN.bin"));
    EXPECT_EQ(stream.available(), 10);
    char bytes[8] = {};
    EXPECT_EQ(stream.readBuffer(bytes, 4), 4);
    EXPECT_EQ(std::string(bytes, 4), "0123");
    EXPECT_EQ(stream.position(), 4);
    EXPECT_EQ(stream.available(), 6);
    // Skip answers success, not a count: from 4 it moves to 6, and 9 more would pass the end at
    // 10, so the second call answers 0.
    EXPECT_EQ(stream.skip(2), 1);
    EXPECT_EQ(stream.skip(9), 0);
    EXPECT_TRUE(stream.setPosition(0));
    EXPECT_EQ(stream.readBuffer(bytes, 8), 8);
    EXPECT_EQ(std::string(bytes, 8), "01234567");
    // The stream is 10 long, so 11 and -1 both lie outside it.
    EXPECT_FALSE(stream.setPosition(11));
    EXPECT_FALSE(stream.setPosition(-1));
}

TEST_F(MenuStreamsTest, StreamsWhoseFileDidNotOpenReadAndWriteNothing) {
    IStream missing(gamePath("menu/none.bin"));
    char byte = 0;
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.available(), 0);
    EXPECT_EQ(missing.readBuffer(&byte, 1), 0);
    EXPECT_EQ(missing.skip(1), 0);
    EXPECT_EQ(missing.position(), 0);
    EXPECT_FALSE(missing.setPosition(0));

    // A folder in the way: the file cannot be made.
    folder.write("menu/taken/x", "");
    OStream blocked(gamePath("menu/taken"));
    EXPECT_FALSE(blocked.isOpen());
    EXPECT_EQ(blocked.writeBuffer("abc", 3), 0);
    EXPECT_EQ(blocked.position(), 0);
    EXPECT_FALSE(blocked.setPosition(0));
}

TEST_F(MenuStreamsTest, AWriteStreamMakesTheFileAnewSoAShorterSaveKeepsNoOldTail) {
    folder.write("menu/save.bin", "0123456789");
    {
        // The inner scope ends the stream's life before the file is opened again for reading.
        OStream stream(gamePath("menu/save.bin"));
        ASSERT_TRUE(stream.isOpen());
        EXPECT_EQ(stream.writeBuffer("abc", 3), 3);
        EXPECT_EQ(stream.position(), 3);
    }
    IStream back(gamePath("menu/save.bin"));
    ASSERT_EQ(back.available(), 3);
    char bytes[3];
    back.readBuffer(bytes, 3);
    EXPECT_EQ(std::string(bytes, 3), "abc");
}

TEST_F(MenuStreamsTest, TheInformationStreamTakesAnyTextAndAnswersItsLength) {
    InfoOStream info;
    const std::string text(5000, 'x');
    EXPECT_EQ(info.writeBuffer(text.data(), int(text.size())), 5000);
    EXPECT_EQ(info.writeBuffer("Vyne: Info: ok\r\n", 16), 16);
    // 5016 characters were taken by now, yet the position stays at 0 and cannot be set.
    EXPECT_EQ(info.position(), 0);
    EXPECT_FALSE(info.setPosition(0));
}

}  // namespace
}  // namespace tarvos::test
