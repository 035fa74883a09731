// Cell maps: packed cells in shared and private blocks, the path-map file byte for byte, loads that refuse a
// damaged or foreign file and leave the map as it was, the 8-bit image, and the terrain editor's road map.
#include "game/ai/path/CellMap.h"
#include "game/ai/path/RoadCellMap.h"
#include "tests/game/ai/path/PathTest.h"

#include <cstdint>

namespace tarvos::test {
namespace {

using quor::gw::ai::Brush;
using quor::gw::ai::CellMap;
using quor::gw::ai::MapPos;
using quor::tal2::io::GamePath;

// The optional is dereferenced unchecked, so the literal must be a folder that confine accepts.
GamePath folder() { return *GamePath::confine("Pathfinding/"); }

std::string words(std::initializer_list<std::uint32_t> values) {
    std::string bytes;
    // Bytes are taken by shifting, lowest first, so the result does not depend on the machine's
    // byte order: 6 becomes 06 00 00 00.
    for (std::uint32_t v : values)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(char((v >> (8 * i)) & 0xFF));
    return bytes;
}

// Two blocks of 64 x 64 one-bit cells side by side.
CellMap twoBlocks(int bitShift = 0) { return CellMap("m", 0, bitShift, 6, 7, 6); }

using CellMapTest = PathTest;

TEST_F(CellMapTest, ANewMapReadsZeroAndSavesTwoFillPatternsAndSharedBlocksOnly) {
    CellMap map = twoBlocks();
    for (const MapPos& p : {MapPos(0, 0, 0), MapPos(127, 0, 63), MapPos(64, 9, 1)})
        EXPECT_EQ(map.getPixel(p), 0u);
    // 64 x 64 one-bit cells are 4096 bits, or 128 words of 32.
    EXPECT_EQ(map.getWordsPerBlock(), 128);
    ASSERT_TRUE(map.saveRawFile(folder()));
    // Five values describe the map, then come the pattern count 2, the patterns themselves (all
    // zeros, all ones) and one index for each block. Both blocks point at pattern 0, so no cell
    // words follow.
    EXPECT_EQ(disk->written("Pathfinding/m.raw"), words({1, 0, 6, 0, 0, 2, 0x00000000, 0xFFFFFFFF, 0, 0}));
}

TEST_F(CellMapTest, AnEditedBlockIsSavedWordByWordAndLoadsBackToTheSameCells) {
    CellMap map = twoBlocks();
    map.setPixel(MapPos(65, 0, 2), 1);  // cell 2 x 64 + 1 of the second block: word 4, bit 1
    // The short form takes x and z, without the y that stands between them in a MapPos.
    map.setPixel(70, 63, 1);
    EXPECT_FALSE(map.isPrivateBlockAt(MapPos(0, 0, 0)));
    ASSERT_TRUE(map.saveRawFile(folder()));
    const std::string bytes = disk->written("Pathfinding/m.raw");
    // An index of 0xFFFFFFFF marks a block with words of its own, and its 128 words follow the
    // index directly. The first block was never written to and still names pattern 0.
    std::string expected = words({1, 0, 6, 0, 0, 2, 0x00000000, 0xFFFFFFFF, 0, 0xFFFFFFFF});
    std::vector<std::uint32_t> block(128, 0);
    block[4] = 1u << 1;
    block[126] = 1u << 6;  // cell 63 x 64 + 6
    for (std::uint32_t w : block)
        expected += words({w});
    EXPECT_EQ(bytes, expected);

    disk->add("Pathfinding/m.raw", bytes);
    CellMap again = twoBlocks();
    ASSERT_TRUE(again.loadRawFile(folder()));
    for (int z = 0; z < 64; ++z)
        for (int x = 0; x < 128; ++x)
            ASSERT_EQ(again.getPixel(MapPos(x, 0, z)), map.getPixel(MapPos(x, 0, z))) << x << " " << z;
    EXPECT_EQ(again.getPixel(MapPos(65, 0, 2)), 1u);
    // The patterns in the file take the place of the map's own two instead of being added to them.
    EXPECT_EQ(again.getSpecialCount(), 2u);

    // Set back to zeros, the block is shared again.
    again.setPixel(65, 2, 0);
    again.setPixel(70, 63, 0);
    EXPECT_EQ(again.rawFileBytes(), words({1, 0, 6, 0, 0, 2, 0x00000000, 0xFFFFFFFF, 0, 0}));
    // Asked after rawFileBytes, so this shows the state once the bytes have been made, not
    // straight after the last setPixel.
    EXPECT_FALSE(again.isPrivateBlockAt(MapPos(64, 0, 0)));
}

TEST_F(CellMapTest, WritingASharedBlockGivesItWordsOfItsOwnAndLeavesTheOthersAlone) {
    CellMap map = twoBlocks();
    map.setPixel(MapPos(3, 0, 3), 1);
    EXPECT_EQ(map.getPixel(MapPos(3, 0, 3)), 1u);
    EXPECT_EQ(map.getPixel(MapPos(67, 0, 3)), 0u) << "the other block still shares the zero pattern";
    // Two corners in one block cover the whole map.
    map.unPack(MapPos(64, 0, 0), MapPos(64, 0, 0));
    // unPack gives a block its own words even where they equal a pattern: this one still holds
    // nothing but zeros.
    EXPECT_TRUE(map.isPrivateBlockAt(MapPos(64, 0, 0)));
    // An all-ones block shares the second pattern.
    for (int z = 0; z < 64; ++z)
        for (int x = 64; x < 128; ++x)
            map.setPixel(x, z, 1);
    // The second block, now all ones, goes back to sharing. The first has one cell set at (3, 3),
    // matches neither pattern and keeps its words.
    map.pack(MapPos(0, 0, 0), MapPos(0, 0, 0));
    EXPECT_FALSE(map.isPrivateBlockAt(MapPos(64, 0, 0)));
    EXPECT_TRUE(map.isPrivateBlockAt(MapPos(0, 0, 0)));
    map.addSpecialCell(0);  // equal to the first pattern: never given back while listed
    map.pack(MapPos(0, 0, 0), MapPos(0, 0, 0));
    EXPECT_EQ(map.getSpecialCount(), 3u);
    EXPECT_EQ(map.getPixel(MapPos(100, 0, 30)), 1u);
}

TEST_F(CellMapTest, TwoBitCellsRaiseWithOrPixelAndABlobStaysOnTheGrid) {
    CellMap strategic = twoBlocks(1);
    strategic.setPixel(MapPos(5, 0, 5), 2);
    // orPixel keeps the larger value, it does not join bits: 2 with 1 stays 2, where a bitwise or
    // would give 3.
    strategic.orPixel(MapPos(5, 0, 5), 1);
    EXPECT_EQ(strategic.getPixel(MapPos(5, 0, 5)), 2u);
    strategic.orPixel(MapPos(5, 0, 5), 3);
    EXPECT_EQ(strategic.getPixel(MapPos(5, 0, 5)), 3u);
    // Neighbouring cells lie in the same word, so a mask of the wrong width or place would show up
    // here.
    EXPECT_EQ(strategic.getPixel(MapPos(4, 0, 5)), 0u);
    EXPECT_EQ(strategic.getPixel(MapPos(6, 0, 5)), 0u);

    CellMap map = twoBlocks();
    map.setBlob(0, 0, 1, square(3));
    int set = 0;
    for (int z = 0; z < 64; ++z)
        for (int x = 0; x < 64; ++x)
            set += int(map.getPixel(MapPos(x, 0, z)));
    // A 3 x 3 brush centred on the corner reaches from -1 to 1 both ways. Of its nine cells, the
    // four with x and z in 0 to 1 are on the grid; the rest are dropped.
    EXPECT_EQ(set, 4);
    for (const MapPos& p : {MapPos(0, 0, 0), MapPos(1, 0, 0), MapPos(0, 0, 1), MapPos(1, 0, 1)})
        EXPECT_EQ(map.getPixel(p), 1u) << p.x << " " << p.z;
}

TEST_F(CellMapTest, TheEightBitImageScalesEveryCellOfTheLevel) {
    ScopedGrid grid(10);
    CellMap map("image", 2, 0, 8, 10, 10);
    map.setPixel(MapPos(5, 0, 0), 1);  // finest cell 5 lies in level-2 cell 1
    map.setPixel(MapPos(1023, 0, 1023), 1);
    ASSERT_TRUE(map.save8BitRawFile(folder()));
    const std::string image = disk->written("Pathfinding/image8Bit.raw");
    // The image is one byte a cell without a header. A level-2 cell spans four finest cells, so
    // 1024 of them make 256 a side, and finest cell 1023 falls in cell 255, the image's last.
    ASSERT_EQ(image.size(), 256u * 256u);
    EXPECT_EQ(std::uint8_t(image[1]), 255);
    EXPECT_EQ(std::uint8_t(image[256 * 256 - 1]), 255);
    EXPECT_EQ(std::count(image.begin(), image.end(), '\0'), 256 * 256 - 2);
    CellMap twoBits("two", 0, 1, 6, 6, 6);
    twoBits.setPixel(MapPos(0, 0, 0), 1);
    twoBits.setPixel(MapPos(1, 0, 0), 3);
    const std::string scaled = twoBits.image8Bit();
    // Values are stretched so that the largest a cell can hold becomes 255: with two bits that is
    // 3, and 1 becomes 255 / 3 = 85.
    EXPECT_EQ(std::uint8_t(scaled[0]), 85);
    EXPECT_EQ(std::uint8_t(scaled[1]), 255);
}

TEST_F(CellMapTest, TheTerrainEditorsRoadMapMarksCellsOfTheGridItSizedAndSavesTheirImage) {
    ScopedGrid grid(10);
    // This writes MapPos's static sizes, which are shared by all code that uses the grid, and so
    // replaces the size set just above.
    quor::gw::ai::setRoadGridSizeInBits(6, 6);
    EXPECT_EQ(MapPos::mSizeX, 64);
    EXPECT_EQ(MapPos::mSizeZ, 64);
    EXPECT_EQ(MapPos::mSizeY, 1) << "one cell high";
    const auto map = quor::gw::ai::makeRoadCellMap("road", 0, 0, 6, 6, 6);
    map->unPack(0, 0, 64, 64);
    map->setPixel(3, 2, 1);
    map->setPixel(64, 0, 1);  // off the grid on either side: no block to write
    map->setPixel(-1, 5, 1);
    ASSERT_TRUE(map->save8BitRawFile(folder()));
    const std::string image = disk->written("Pathfinding/road8Bit.raw");
    ASSERT_EQ(image.size(), 64u * 64u);
    EXPECT_EQ(std::uint8_t(image[2 * 64 + 3]), 255);
    // Had the two cells off the grid been written by plain row arithmetic, they would have landed
    // in other rows: (64, 0) at byte 64, the start of row 1, and (-1, 5) at byte 319, the end of
    // row 4. A count of one set byte rules that out.
    EXPECT_EQ(std::count(image.begin(), image.end(), '\0'), 64 * 64 - 1);
}

TEST_F(CellMapTest, ADamagedOrForeignFileIsRefusedAndTheMapKeepsWhatItHeld) {
    CellMap source = twoBlocks();
    source.setPixel(MapPos(65, 0, 2), 1);
    const std::string good = source.rawFileBytes();
    // The good file is these 32 bytes, index 0 for the first block, then 0xFFFFFFFF and 512 bytes
    // of words for the second. The cases cut or replace it at these offsets. With two patterns the
    // valid indices are 0 and 1, so 2 is the first one past them.
    const std::size_t header = 24 + 2 * 4;  // five values, the count, two patterns
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in the header", good.substr(0, 10)},
        {"cut in the patterns", good.substr(0, 28)},
        {"cut before a block record", good.substr(0, header + 2)},
        {"cut in a block's words", good.substr(0, good.size() - 1)},
        {"another bit shift", words({1, 0, 6, 0, 1}) + good.substr(20)},
        {"another size", words({0, 0, 6, 0, 0}) + good.substr(20)},
        {"an index past the patterns", good.substr(0, header) + words({2}) + good.substr(header + 4)},
        {"a huge pattern count", good.substr(0, 20) + words({0xFFFFFFF0u}) + good.substr(24)},
    };
    for (const Case& c : cases) {
        CellMap map = twoBlocks();
        // The map's own edit lies in the first block and the file's in the second, so a load that
        // stopped halfway would lose the one or bring in part of the other.
        map.setPixel(MapPos(10, 0, 10), 1);
        const std::string before = map.rawFileBytes();
        disk->add("Pathfinding/m.raw", c.bytes);
        EXPECT_FALSE(map.loadRawFile(folder())) << c.what;
        EXPECT_EQ(map.getPixel(MapPos(10, 0, 10)), 1u) << c.what;
        // Comparing the whole file image also covers the patterns and the second block, which the
        // single cell above does not.
        EXPECT_EQ(map.rawFileBytes(), before) << c.what;
    }
    CellMap map = twoBlocks();
    EXPECT_FALSE(map.loadRawFile(*GamePath::confine("Elsewhere/"))) << "no file";
    // Bytes after the last block are ignored. The map is the one whose load has just failed, and
    // it still takes a good file.
    disk->add("Pathfinding/m.raw", good + "trailing");
    ASSERT_TRUE(map.loadRawFile(folder()));
    EXPECT_EQ(map.getPixel(MapPos(65, 0, 2)), 1u);
}

}  // namespace
}  // namespace tarvos::test
