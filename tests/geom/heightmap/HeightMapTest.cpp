// The height map: its .raw files, wrapping samples, the editing brushes and rays against its surface.
#include "geom/heightmap/HeightMap.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tools/content/CollisionWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GamePaths.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace quor::tal2::geom {
namespace {

using quor::tal2::tool::heightFile16;
using quor::tal2::tool::heightFile8;
using Samples = std::vector<std::uint16_t>;

// Puts height files on an in-memory disk, loads them into maps, and compares samples, saved bytes
// and ray hits with values worked out by hand. Samples lie row by row, so (x, z) is at z * side +
// x, and coordinates outside the map wrap around to the other side. The fixture places its file
// manager in the global slot, which is how HeightMap reaches the disk, and its helpers write a
// file and load it in one step. Brushes are height maps too, their samples serving as amounts or
// as shares of 65535.
Samples samplesOf(const HeightMap& constMap) {
    // getDataPtr is not const; the samples are only copied out, so the map stays as it was.
    auto& map = const_cast<HeightMap&>(constMap);
    const std::size_t n = std::size_t(map.getSizeX()) * map.getSizeZ();
    // An empty map has a null data pointer, so it gives an empty list without touching it.
    return n == 0 ? Samples() : Samples(map.getDataPtr(), map.getDataPtr() + n);
}

// Samples 0, 1, 2 ... made distinct in both bytes.
Samples counting(int side) {
    Samples s(std::size_t(side) * side);
    // 257 puts the index in both bytes and the 3 sets them apart: index 1 gives 260 = 0x0104,
    // index 63 gives 0x3F42. Swapped or dropped bytes then show up in a comparison.
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::uint16_t>(i * 257 + 3);
    return s;
}

// Height files on a disk in memory, reached through the file manager.
class HeightMapFiles : public ::testing::Test {
protected:
    // The name goes without its ending, as load adds ".raw" itself. A failed load is reported but
    // the map is still returned, now empty.
    SmartPtr<HeightMap> load(const std::string& name) {
        SmartPtr<HeightMap> map(new HeightMap());
        EXPECT_TRUE(map->load(tarvos::test::gamePath(name))) << name;
        return map;
    }
    // Writes the same file on each call, replacing the one before it.
    SmartPtr<HeightMap> mapOf(const Samples& samples) {
        disk->add("maps/m.raw", heightFile16(samples));
        return load("maps/m");
    }

    SmartPtr<tarvos::test::WritableDisk> disk{new tarvos::test::WritableDisk()};
    SmartPtr<io::FileManager> files{new io::FileManager()};
    // Declared last, so the global slot is given up before the manager and the disk go away.
    tarvos::test::ScopedSlot<io::IFileManager*> slot{io::fileManager, files};

    void SetUp() override { files->setBaseSystem(disk); }
};

// A side is a power of two, so the number of bytes settles both questions: side * side bytes is
// 8-bit, twice that is 16-bit. 32 bytes can only be 16-bit with side 4. 16-bit samples are stored
// low byte first, 34 12 being 0x1234, while an 8-bit sample becomes the high byte, 12 being
// 0x1200. The largest side taken is 2048.
TEST_F(HeightMapFiles, TheFileSizeGivesSideAndDepth) {
    const struct {
        const char* what;
        std::string bytes;
        int side;  // 0: refused
        std::uint16_t first;
    } cases[] = {
        {"two bytes: 16-bit, side 1", std::string("\x34\x12", 2), 1, 0x1234},
        {"one byte: 8-bit, side 1", std::string("\x12", 1), 1, 0x1200},
        {"16-bit, side 4", heightFile16(counting(4)), 4, 3},
        {"8-bit, side 2048", std::string(2048 * 2048, '\x05'), 2048, 0x0500},
        {"three bytes", std::string(3, '\0'), 0, 0},
        {"empty", std::string(), 0, 0},
        {"side 4096", std::string(4096 * 4096, '\0'), 0, 0},
    };
    tarvos::test::DebugCapture log;
    for (const auto& c : cases) {
        log.clear();
        disk->add("maps/h.raw", c.bytes);
        SmartPtr<HeightMap> map(new HeightMap());
        EXPECT_EQ(map->load(tarvos::test::gamePath("maps/h")), c.side != 0) << c.what;
        EXPECT_EQ(map->getSizeX(), c.side) << c.what;
        EXPECT_EQ(map->getSizeZ(), c.side) << c.what;
        if (c.side != 0) {
            EXPECT_EQ(map->getHeight(0, 0), c.first) << c.what;
            EXPECT_TRUE(log.errors().empty()) << c.what;
        } else {
            // A refused file leaves no samples behind, and the message names the size in bytes and
            // the largest side.
            EXPECT_EQ(map->getDataPtr(), nullptr) << c.what;
            EXPECT_EQ(log.errors(), std::vector<std::string>{"HeightMap::load, is not a valid heightmap " +
                                                             std::to_string(c.bytes.size()) + " 2048\n"})
                << c.what;
        }
    }

    // A missing file empties a loaded map.
    SmartPtr<HeightMap> map = mapOf(counting(4));
    log.clear();
    EXPECT_FALSE(map->load(tarvos::test::gamePath("maps/none")));
    EXPECT_EQ(log.errors(), std::vector<std::string>{"HeightMap::load, maps/none.raw does not exist\n"});
    EXPECT_EQ(map->getSizeX(), 0);
    // Reading a height from an empty map gives 0 instead of reaching for samples that are gone.
    EXPECT_EQ(map->getHeight(3, 3), 0);
}

// The main file holds the high bytes and the file with "_d" added to its name the low ones. The
// detail is used only when it is itself an 8-bit plane of the same side; otherwise the map still
// loads, with low bytes of 0.
TEST_F(HeightMapFiles, EightBitMapsTakeTheirLowBytesFromAMatchingDetailPlane) {
    const Samples full = counting(8);
    disk->add("maps/e.raw", heightFile8(full));
    const struct {
        const char* what;
        std::string detail;  // empty: no file
        bool used;
    } cases[] = {
        {"a detail plane of the same side", heightFile8(full, true), true},
        {"none", std::string(), false},
        {"a smaller detail plane", heightFile8(counting(4), true), false},
        {"a 16-bit detail file", heightFile16(counting(8)).substr(0, 2 * 64), false},
        {"a detail file that is no height map", std::string(5, '\x11'), false},
    };
    for (const auto& c : cases) {
        // The disk is shared by the cases, so a case without a detail file has to remove the one
        // left by the case before.
        if (c.detail.empty())
            disk->deleteFile("maps/e_d.raw");
        else
            disk->add("maps/e_d.raw", c.detail);
        SmartPtr<HeightMap> map = load("maps/e");
        ASSERT_EQ(map->getSizeX(), 8) << c.what;
        Samples expected = full;
        if (!c.used)
            for (std::uint16_t& s : expected)
                s &= 0xFF00;
        EXPECT_EQ(samplesOf(*map), expected) << c.what;
        // The side, its mask and shift are the map's own, whatever the detail file was.
        EXPECT_EQ(map->getHeight(-1, 0), expected[7]) << c.what;
        // With side 8, 9 wraps to 1 and 8 to 0. A mask left over from the 4-sided detail file
        // would pass here, but would send -1 to column 3 rather than 7 in the check before.
        EXPECT_EQ(map->getHeight(9, 8), expected[1]) << c.what;
        EXPECT_EQ(map->getHeight(2, -1), expected[7 * 8 + 2]) << c.what;
    }
}

// The first flag asks for 8-bit samples, the second for the detail file beside them. 16-bit, or
// 8-bit with detail, loads back in full; 8-bit alone loses the low bytes.
TEST_F(HeightMapFiles, SavedMapsLoadBack) {
    const Samples full = counting(4);
    SmartPtr<HeightMap> map = mapOf(full);
    ASSERT_TRUE(map->save(tarvos::test::gamePath("out/a"), false, false));
    EXPECT_EQ(disk->content("out/a.raw"), heightFile16(full));
    EXPECT_EQ(samplesOf(*load("out/a")), full);
    // Saving must not change the map in memory, which the next saves start from.
    EXPECT_EQ(samplesOf(*map), full);

    ASSERT_TRUE(map->save(tarvos::test::gamePath("out/b"), true, false));
    EXPECT_EQ(disk->content("out/b.raw"), heightFile8(full));
    EXPECT_FALSE(disk->has("out/b_d.raw"));
    Samples high = full;
    for (std::uint16_t& s : high)
        s &= 0xFF00;
    EXPECT_EQ(samplesOf(*load("out/b")), high);

    ASSERT_TRUE(map->save(tarvos::test::gamePath("out/c"), true, true));
    EXPECT_EQ(disk->content("out/c_d.raw"), heightFile8(full, true));
    EXPECT_EQ(samplesOf(*load("out/c")), full);

    // A disk that refuses writes.
    SmartPtr<tarvos::test::FakeArchive> readOnly(new tarvos::test::FakeArchive());
    // From here on the manager writes to an archive that takes no files, so both formats must
    // report failure and leave the samples alone.
    files->setBaseSystem(readOnly);
    EXPECT_FALSE(map->save(tarvos::test::gamePath("out/d"), false, false));
    EXPECT_FALSE(map->save(tarvos::test::gamePath("out/d"), true, true));
    EXPECT_EQ(samplesOf(*map), full);
}

using Brush = std::function<void(HeightMap&, HeightMap*)>;

// Amounts are the brush sample times the strength, cut to a whole number: 3001 * 0.5 is 1500, and
// 1000 becomes 2500. With a strength of -1 the low 16 bits of -3001 are 62535, giving 63535.
// Setting moves by the sample's share of 65535: 32768 is about half, so 1000 goes half way to 3000
// and ends at 2000.
TEST_F(HeightMapFiles, BrushTable) {
    const struct {
        const char* what;
        Samples map, brush;  // sides 4 and 2 unless the sizes say otherwise
        Brush apply;
        // Written row by row. In the far-edge case the 2 by 2 brush at (3, 3) puts its 1 at index
        // 15, the 2 at index 12 one column on, the 3 at index 3 one row on, and the 4 at index 0.
        // The 8 by 8 brush of ones covers a map of side 4 four times over, so its samples end at
        // 4.
        Samples expected;
    } cases[] = {
        {"add saturates", Samples(16, 1000), Samples(4, 65535), [](HeightMap& m, HeightMap* b) { m.addArea(1, 1, b); },
            {1000, 1000, 1000, 1000, 1000, 65535, 65535, 1000, 1000, 65535, 65535, 1000, 1000, 1000, 1000, 1000}},
        {"add with strength", Samples(16, 1000), Samples(4, 3001),
            [](HeightMap& m, HeightMap* b) { m.addArea(0, 0, b, 0.5f); },
            {2500, 2500, 1000, 1000, 2500, 2500, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
        {"add with a negative strength adds the low 16 bits", Samples(16, 1000), Samples(4, 3001),
            [](HeightMap& m, HeightMap* b) { m.addArea(0, 0, b, -1.0f); },
            {63535, 63535, 1000, 1000, 63535, 63535, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
        {"subtract floors at 0", Samples(16, 1000), Samples(4, 2000),
            [](HeightMap& m, HeightMap* b) { m.subArea(2, 2, b); },
            {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 0, 0, 1000, 1000, 0, 0}},
        {"subtract with strength", Samples(16, 1000), {1000, 4000, 1000, 4000},
            [](HeightMap& m, HeightMap* b) { m.subArea(0, 0, b, 0.5f); },
            {500, 0, 1000, 1000, 500, 0, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
        {"set towards a value by the brush's share", Samples(16, 1000), {65535, 32768, 0, 65535},
            [](HeightMap& m, HeightMap* b) { m.setArea(0, 0, b, 3000); },
            {3000, 2000, 1000, 1000, 1000, 3000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
        {"wrapping at the far edges", Samples(16, 0), {1, 2, 3, 4},
            [](HeightMap& m, HeightMap* b) { m.addArea(3, 3, b); }, {4, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1}},
        {"a negative origin wraps, a fraction is cut", Samples(16, 0), {1, 2, 3, 4},
            [](HeightMap& m, HeightMap* b) { m.addArea(-1, 1.9f, b); },
            {0, 0, 0, 0, 2, 0, 0, 1, 4, 0, 0, 3, 0, 0, 0, 0}},
        {"a brush wider than the map wraps every column", Samples(16, 0), Samples(64, 1),
            [](HeightMap& m, HeightMap* b) { m.addArea(1, 0, b); }, Samples(16, 4)},
    };
    for (const auto& c : cases) {
        SmartPtr<HeightMap> map = mapOf(c.map);
        disk->add("maps/brush.raw", heightFile16(c.brush));
        SmartPtr<HeightMap> brush = load("maps/brush");
        c.apply(*map, brush);
        EXPECT_EQ(samplesOf(*map), c.expected) << c.what;
    }
    // An edit that cannot be made says so: no brush samples, or no map samples.
    SmartPtr<HeightMap> map = mapOf(Samples(16, 0));
    SmartPtr<HeightMap> empty(new HeightMap());
    // A map may be its own brush, and the edit counts as made even though adding zeros changes
    // nothing.
    EXPECT_TRUE(map->addArea(0, 0, map));
    EXPECT_FALSE(map->addArea(0, 0, empty));
    EXPECT_FALSE(map->smoothArea(0, 0, nullptr, 1.0f));
    EXPECT_FALSE(empty->subArea(0, 0, map, 0.5f));
    EXPECT_FALSE(empty->setArea(0, 0, 2, 2, 7));
}

// A width that stays inside the map is rounded up: 1.5 columns from 0 sets 0 and 1. Across the
// edge, the part beyond it is cut down: 2.5 columns from 3 sets column 3, then 1.5 cut to 1 sets
// column 0. The value loses its fraction and keeps 16 bits, so 70000.7 is stored as 4464.
TEST_F(HeightMapFiles, SetAreaRectangleTable) {
    const struct {
        const char* what;
        // Sizes may be far larger than an int can hold, like the depth of 1e30, so they have to be
        // limited to the map before they are turned into whole numbers.
        float x, z, width, depth, value;
        std::vector<int> set;  // sample indexes that change
        std::uint16_t height;
    } cases[] = {
        {"inside", 1, 1, 2, 2, 7, {5, 6, 9, 10}, 7},
        {"across the right edge", 3, 0, 2, 1, 7, {3, 0}, 7},
        {"a fraction inside takes one more column", 0, 0, 1.5f, 1, 7, {0, 1}, 7},
        {"a fraction across the edge is cut", 3, 0, 2.5f, 1, 7, {3, 0}, 7},
        {"wider than the map: every column once", 2, 0, 10, 1, 7, {0, 1, 2, 3}, 7},
        {"deeper than the map: every row", 0, 1, 1, 1e30f, 7, {0, 4, 8, 12}, 7},
        {"the value's low 16 bits", 0, 0, 1, 1, 70000.7f, {0}, 70000 & 0xFFFF},
        {"nothing wide", 0, 0, 0, 3, 7, {}, 7},
    };
    for (const auto& c : cases) {
        SmartPtr<HeightMap> map = mapOf(Samples(16, 1));
        map->setArea(c.x, c.z, c.width, c.depth, c.value);
        // Starts from the same ones as the map, so a sample changed outside the listed indexes
        // fails the comparison too.
        Samples expected(16, 1);
        for (int i : c.set)
            expected[i] = c.height;
        EXPECT_EQ(samplesOf(*map), expected) << c.what;
    }
}

// A sample moves towards the mean of the 3 by 3 samples around it, 9000 / 9 = 1000 near the spike.
// Were results written straight back, (3, 2) would already count the 1000 from (2, 2) and come out
// above 1000.
TEST_F(HeightMapFiles, SmoothingReadsTheMapAsItWasBeforeThePass) {
    Samples flat(64, 500);
    SmartPtr<HeightMap> map = mapOf(flat);
    disk->add("maps/all.raw", heightFile16(Samples(64, 65535)));
    SmartPtr<HeightMap> all = load("maps/all");
    // On level ground the mean is the height itself, so full strength must change nothing, also at
    // the edges, where the neighbours are wrapped.
    map->smoothArea(0, 0, all, 1.0f);
    EXPECT_EQ(samplesOf(*map), flat);

    // A spike among zeros: itself and its eight neighbours become the mean of their squares, 1000.
    Samples spike(64, 0);
    spike[3 * 8 + 3] = 9000;
    map = mapOf(spike);
    map->smoothArea(0, 0, all, 1.0f);
    Samples expected(64, 0);
    for (int z = 2; z <= 4; ++z)
        for (int x = 2; x <= 4; ++x)
            expected[z * 8 + x] = 1000;
    EXPECT_EQ(samplesOf(*map), expected);

    // Half strength moves half way; samples under a brush sample of 0 keep their value.
    map = mapOf(spike);
    Samples half(16, 65535);
    // With the brush laid at (2, 2), its sample (1, 1) falls on the spike at (3, 3), which
    // therefore keeps 9000.
    half[1 * 4 + 1] = 0;
    disk->add("maps/half.raw", heightFile16(half));
    map->smoothArea(2, 2, load("maps/half"), 0.5f);
    EXPECT_EQ(map->getHeight(3, 3), 9000);
    // Half way from 0 to the mean of 1000. The sample at (5, 5) is also under the brush, but the
    // spike is not among its neighbours.
    EXPECT_EQ(map->getHeight(2, 2), 500);
    EXPECT_EQ(map->getHeight(5, 5), 0);
}

struct Ray {
    const char* what;
    Vec3 start, end;
    bool hit;
    // Where the ray comes through the surface; compared only for the rays that hit.
    Vec3 point;
};

// The surface is a plane inside the map, so hits can be solved by hand. The slanting ray has y =
// 1350 - 100 x and the ground at z = 0.5 is 1005 + 100 x; they meet at x = 1.725, y = 1177.5. Over
// the edge, the ground past x = 4 is 1005 + 100 (x - 4) and the ray 1335 - 50 x, which meet at x =
// 4.86667.
TEST_F(HeightMapFiles, RayTable) {
    // Side 4, heights 1000 + 100 x + 10 z; the last column's cells reach over to column 0, whose copy east
    // of the map climbs from 1000 again.
    Samples heights(16);
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x)
            heights[z * 4 + x] = static_cast<std::uint16_t>(1000 + 100 * x + 10 * z);
    SmartPtr<HeightMap> map = mapOf(heights);
    const Ray rays[] = {
        {"down onto a plane", Vec3(1.5f, 5000, 1.25f), Vec3(1.5f, 0, 1.25f), true, Vec3(1.5f, 1162.5f, 1.25f)},
        {"up", Vec3(1.5f, 0, 1.25f), Vec3(1.5f, 5000, 1.25f), false, {}},
        {"slanting down across cells", Vec3(0.5f, 1300, 0.5f), Vec3(2.5f, 1100, 0.5f), true,
            Vec3(1.725f, 1177.5f, 0.5f)},
        {"level, into the slope", Vec3(0.2f, 1150.5f, 1.5f), Vec3(3.5f, 1150.5f, 1.5f), true,
            Vec3(1.355f, 1150.5f, 1.5f)},
        {"level, above everything", Vec3(0.2f, 3000, 1.5f), Vec3(3.5f, 3000, 1.5f), false, {}},
        {"away from the map", Vec3(1.5f, 5000, 1.5f), Vec3(-8, 4000, 1.5f), false, {}},
        // From above the highest sample a height map can hold, down to the plane two columns on.
        {"from above the ceiling", Vec3(0.5f, 100000, 0.5f), Vec3(2.5f, 0, 0.5f), true,
            Vec3(2.47495f, 1252.495f, 0.5f)},
        // The terrain repeats around the map: the slanting ray four columns west, and a ray that walks
        // over the east edge onto column 0's copy.
        {"from outside the map", Vec3(-3.5f, 1300, 0.5f), Vec3(-1.5f, 1100, 0.5f), true, Vec3(-2.275f, 1177.5f, 0.5f)},
        {"over the edge", Vec3(3.5f, 1160, 0.5f), Vec3(5.5f, 1060, 0.5f), true, Vec3(4.86667f, 1091.67f, 0.5f)},
        {"outside, away from the surface", Vec3(-7.5f, 5000, 9.5f), Vec3(-20, 4000, 9.5f), false, {}},
        // Down from above the ceiling over ten widths of the map, onto column 0's tenth copy.
        {"from above the ceiling, far", Vec3(0.5f, 100000, 0.5f), Vec3(40.5f, 0, 0.5f), true,
            Vec3(40.0942f, 1014.42f, 0.5f)},
        {"level, above the ceiling", Vec3(0.5f, 70000, 0.5f), Vec3(40.5f, 70000, 0.5f), false, {}},
    };
    for (const Ray& r : rays) {
        // Filled with a point that is no row's answer, so a hit that forgot to write its result
        // would fail.
        Vec3 point(7, 7, 7);
        EXPECT_EQ(map->intersectRay(r.start, r.end, r.end - r.start, point), r.hit) << r.what;
        if (r.hit)
            tarvos::test::expectNear(point, r.point, 1e-2f, r.what);
    }
}

TEST_F(HeightMapFiles, EverySegmentFromAboveTheCeilingToBelowTheGroundMeetsTheSurface) {
    // A rough map of side 16, and segments from above the highest sample a map can hold to below 0: from
    // the map and from far outside it, up to five widths of the map long. Each must come through the
    // surface, at a point between the lowest and the highest corner of its cell.
    Samples rough(16 * 16);
    // A fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::uint32_t seed = 61;
    const auto next = [&seed](std::uint32_t range) {
        // The product is meant to wrap at 32 bits. The low 8 bits are shifted away because they
        // repeat after a few steps in a generator of this kind.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    for (std::uint16_t& h : rough)
        h = static_cast<std::uint16_t>(next(65536));
    SmartPtr<HeightMap> map = mapOf(rough);
    int missed = 0, off = 0;
    for (int i = 0; i < 2000; ++i) {
        // x and z fall between -40 and 56 around a map that covers 0 to 16, and y starts at 65536,
        // one above the highest sample.
        const Vec3 start(float(next(9600)) / 100 - 40, 65536 + float(next(200000)), float(next(9600)) / 100 - 40);
        // Up to 80 away in x and z, five times the side of 16, and at least 1 below the lowest
        // sample possible.
        const Vec3 end(start.x + float(next(16000)) / 100 - 80, -1 - float(next(1000)),
            start.z + float(next(16000)) / 100 - 80);
        Vec3 point;
        if (!map->intersectRay(start, end, end - start, point)) {
            ++missed;
            continue;
        }
        // Floor, not a cast: -0.5 belongs to cell -1, while a cast would cut it to 0 and compare
        // with the wrong corners.
        const int cx = int(std::floor(point.x)), cz = int(std::floor(point.z));
        const std::uint16_t corners[] = {map->getHeight(cx, cz), map->getHeight(cx + 1, cz), map->getHeight(cx, cz + 1),
            map->getHeight(cx + 1, cz + 1)};
        const auto [low, high] = std::minmax_element(std::begin(corners), std::end(corners));
        // A flat triangle cannot leave the range of its corners; the 1 allows for float rounding
        // over heights of this size.
        if (point.y < *low - 1.0f || point.y > *high + 1.0f)
            ++off;
    }
    // Counted over the whole run, so a broken walk gives one failure with a number rather than
    // thousands.
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(off, 0);
}

// The heights tell the diagonals apart. At (1.25, 0.5) the diagonal from (1, 1) to (2, 0) gives
// 50, half way up to the raised corner; the other diagonal would give 25. At (0.75, 0.25) the even
// cell gives 25, where the other diagonal would give 0.
TEST_F(HeightMapFiles, EachCellIsTwoTrianglesAlongItsParityDiagonal) {
    // One raised corner: in cell (0, 0) (even) the diagonal runs from (0, 0) to (1, 1); in cell (1, 0)
    // (odd) from (1, 1) to (2, 0).
    Samples heights(16, 0);
    heights[1 * 4 + 1] = 100;
    SmartPtr<HeightMap> map = mapOf(heights);
    const struct {
        float x, z, y;
    } cases[] = {
        {0.75f, 0.25f, 25},
        {0.25f, 0.75f, 25},
        {1.25f, 0.25f, 25},
        {1.75f, 0.75f, 25},
        {1.25f, 0.5f, 50},
    };
    for (const auto& c : cases) {
        Vec3 point;
        ASSERT_TRUE(map->intersectRay(Vec3(c.x, 500, c.z), Vec3(c.x, -1, c.z), Vec3(0, -501, 0), point)) << c.x;
        EXPECT_NEAR(point.y, c.y, 1e-3f) << c.x << " " << c.z;
    }
    SmartPtr<HeightMap> empty(new HeightMap());
    Vec3 point;
    EXPECT_FALSE(empty->intersectRay(Vec3(0.5f, 10, 0.5f), Vec3(0.5f, -1, 0.5f), Vec3(0, -11, 0), point));
    // At 1e20 the position does not fit an int and neighbouring floats lie far more than a cell
    // apart, so the ray is given up as a miss.
    EXPECT_FALSE(map->intersectRay(Vec3(1e20f, 10, 0.5f), Vec3(1e20f, -1, 0.5f), Vec3(0, -11, 0), point));
}

// A region must be square, with a power of two as its side, and lie wholly inside the source,
// since copying does not wrap. The copy's (1, 2) is the source's (2 + 1, 4 + 2).
TEST_F(HeightMapFiles, CopiesOfSquareRegionsInsideTheSource) {
    SmartPtr<HeightMap> source = mapOf(counting(8));
    SmartPtr<HeightMap> copy(new HeightMap());
    ASSERT_TRUE(copy->createFromRect(2, 4, 4, 4, source));
    EXPECT_EQ(copy->getSizeX(), 4);
    EXPECT_EQ(copy->getHeight(1, 2), source->getHeight(3, 6));
    // The copy wraps by its own side of 4, so column 5 is column 1 again; with the source's side
    // of 8 it would not be.
    EXPECT_EQ(copy->getHeight(5, 2), source->getHeight(3, 6));
    EXPECT_FALSE(copy->createFromRect(0, 0, 4, 2, source));
    // A refused copy also drops what the map held before, instead of keeping the old region.
    EXPECT_EQ(copy->getSizeX(), 0);
    EXPECT_FALSE(copy->createFromRect(0, 0, 3, 3, source));
    // Columns 6 to 9 would run past the source's last column, 7.
    EXPECT_FALSE(copy->createFromRect(6, 0, 4, 4, source));
    EXPECT_FALSE(copy->createFromRect(0, -1, 4, 4, source));
    EXPECT_FALSE(copy->createFromRect(0, 0, 4, 4, nullptr));
    EXPECT_EQ(copy->getDataPtr(), nullptr);
}

}  // namespace
}  // namespace quor::tal2::geom
