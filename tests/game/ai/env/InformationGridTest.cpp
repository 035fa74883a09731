/*
 * Tests the grid that sorts information records into square cells on the ground plane and answers
 * circle, rectangle and frustum queries from them. The grid keeps an entry of position and radius
 * per handle, besides the handle's place in the cells its square overlaps; both have to agree, so
 * tests of removal and movement look at both. A record that moves or dies does not tell the grid:
 * positions change on an explicit update, and dead handles stay until a query skips them or a
 * removal takes them out.
 */
#include "game/ai/env/AIInformationGrid.h"
#include "rend/math/Frustum.h"
#include "tests/game/ai/env/EnvTest.h"
#include "tests/support/DebugCapture.h"

#include <cmath>
#include <limits>

namespace tarvos::test {
namespace {

using quor::gw::ai::AIInformationGrid;
using quor::gw::ai::IAIInformationGridPredicate;
using quor::gw::ai::Information;
using quor::tal2::Vec2;
using Handles = std::vector<unsigned int>;

// Accepts the records of one side.
struct SideFilter final : IAIInformationGridPredicate {
    // The count shows how often a query turned to the filter, and with it which records were
    // dropped earlier.
    explicit SideFilter(int side) : side(side) {}
    // The comma counts first and then answers. The record is used unchecked, so the grid must drop
    // stale handles before asking.
    bool predicate(Information* record) override { return ++asked, record->getSide() == side; }
    int side;
    int asked = 0;
};

// The grid has 32 cells over 4096 units each way, so a cell is 128 wide: position 1000 falls into
// column 7, since 1000 / 128 is 7.8.
class InformationGrid : public EnvTest {
protected:
    AIInformationGrid grid{1, 32, 32, Vec2(0.0f, 0.0f), Vec2(4096.0f, 4096.0f)};

    // The cells that hold the handle, as (column, row) ranges seen from the grid's cells.
    AIInformationGrid::CellRange cellsOf(unsigned int handle) const {
        // Starts inside out so that the first hit sets all four bounds. A handle found in no cell
        // keeps a maximum of -1, which the movement test uses as its sign of absence.
        AIInformationGrid::CellRange found{99, -1, 99, -1};
        for (int z = 0; z < grid.getCellsZ(); ++z)
            for (int x = 0; x < grid.getCellsX(); ++x)
                for (const auto& element : *grid.getCell(x, z))
                    if (element.handle == handle)
                        found = {std::min(found.minX, x), std::max(found.maxX, x), std::min(found.minZ, z),
                            std::max(found.maxZ, z)};
        return found;
    }
    Handles circle(float x, float z, float radius, IAIInformationGridPredicate* filter = nullptr) {
        Handles out;
        grid.getInformationWithinCircle(Vec2(x, z), radius, out, filter);
        return out;
    }
};

TEST_F(InformationGrid, PositionsFallIntoTheirColumnClampedAtTheBorders) {
    // Not a number has to land in a definite column, here 0. Together with infinity and 1e30 it
    // shows that clamping must come before the conversion to int, which is undefined for values an
    // int cannot hold.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float x;
        int column;
    } cases[] = {{4095.9f, 31}, {4096.0f, 31}, {9000.0f, 31}, {-5.0f, 0}, {1000.0f, 7}, {nan, 0}, {1.0e30f, 31},
        {-1.0e30f, 0}, {std::numeric_limits<float>::infinity(), 31}};
    for (const auto& c : cases) {
        // One point serves as both corners, so lowest and highest cell are the same, and x doubles
        // as z to cover rows as well.
        const AIInformationGrid::CellRange range = grid.getMinMax(Vec2(c.x, c.x), Vec2(c.x, c.x));
        EXPECT_EQ(range.minX, c.column) << c.x;
        EXPECT_EQ(range.maxZ, c.column) << c.x;
    }
}

TEST_F(InformationGrid, ScriptDimensionsAndExtentsThatMakeNoCellsFallBackToOneCell) {
    // Zero columns and -4 rows both become one.
    AIInformationGrid flat(0, 0, -4, Vec2(0.0f, 0.0f), Vec2(0.0f, -1.0f));
    EXPECT_EQ(flat.getCellsX(), 1);
    EXPECT_EQ(flat.getCellsZ(), 1);
    AIInformationGrid noExtent(0, 8, 8, Vec2(0.0f, 0.0f), Vec2(0.0f, 100.0f));
    // The axes fall back apart from each other: no extent in x puts every x into column 0, while z
    // keeps 8 rows of 12.5 units, and 50 / 12.5 is row 4.
    EXPECT_EQ(noExtent.getMinMax(Vec2(500.0f, 50.0f), Vec2(500.0f, 50.0f)), (AIInformationGrid::CellRange{0, 0, 4, 4}));
}

TEST_F(InformationGrid, CellsThatCannotBeHadLeaveAnInertGrid) {
    // Has to exist before the grid, whose constructor reports the error.
    DebugCapture capture;
    // 2^20 by 2^20 is 2^40 cells, more than can be had.
    AIInformationGrid huge(1, 1 << 20, 1 << 20, Vec2(0.0f, 0.0f), Vec2(4096.0f, 4096.0f));
    EXPECT_TRUE(huge.isInert());
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"AI::Allocation failed"});
    const unsigned int handle = place(Pos3(10.0f, 0.0f, 10.0f));
    // From here on each call must get by without cells: adding and updating do nothing, queries
    // leave the list empty, and removal reports success as it does for an absent handle.
    huge.addInfo(handle);
    huge.updatePosition(handle);
    Handles out;
    huge.getInformationWithinCircle(Vec2(10.0f, 10.0f), 100.0f, out, nullptr);
    huge.getAllInformation(out, nullptr, nullptr);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(huge.findEntry(handle), nullptr);
    EXPECT_TRUE(huge.safeRemoveInfo(handle, nullptr));
}

TEST_F(InformationGrid, AnEntrySitsInEveryCellItsSquareOverlapsAndCirclesReachItsRadius) {
    const unsigned int handle = place(Pos3(1000.0f, 5.0f, 1000.0f), 200.0f);
    grid.addInfo(handle);
    // The square runs from 800 to 1200; 800 / 128 is 6.25 and 1200 / 128 is 9.4, so it covers
    // cells 6 to 9 both ways.
    EXPECT_EQ(cellsOf(handle), (AIInformationGrid::CellRange{6, 9, 6, 9}));
    // 205² < 210², 210² is not.
    EXPECT_EQ(circle(1205.0f, 1000.0f, 10.0f), Handles{handle});
    // Circles that just touch do not count: the distance of 210 equals the sum of the radii.
    EXPECT_TRUE(circle(1210.0f, 1000.0f, 10.0f).empty());
    // Found in sixteen cells, reported once, and again in the next query.
    EXPECT_EQ(circle(1000.0f, 1000.0f, 500.0f), Handles{handle});
    EXPECT_EQ(circle(1000.0f, 1000.0f, 500.0f), Handles{handle});
}

TEST_F(InformationGrid, QueriesAppendAndSkipStaleAndRejectedRecords) {
    const unsigned int own = place(Pos3(100.0f, 0.0f, 100.0f), 0.0f, 1);
    const unsigned int other = place(Pos3(110.0f, 0.0f, 100.0f), 0.0f, 2);
    const unsigned int stale = place(Pos3(105.0f, 0.0f, 100.0f), 0.0f, 1);
    for (unsigned int h : {own, other, stale})
        grid.addInfo(h);
    // The grid is not told, so the handle still sits in its cell when the query comes by.
    drop(stale);
    SideFilter sideOne(1);
    Handles out{77};
    grid.getInformationWithinCircle(Vec2(100.0f, 100.0f), 50.0f, out, &sideOne);
    EXPECT_EQ(out, (Handles{77, own}));
    // Asked about own and other; the stale handle was skipped before the filter. The 77 in front
    // shows that the list is appended to.
    EXPECT_EQ(sideOne.asked, 2);
}

TEST_F(InformationGrid, RectanglesTestTheSquareAndAnInvertedOneFindsNothing) {
    // The record's square runs from 480 to 520 on both axes. Touching it is enough here, unlike
    // with circles: a rectangle beginning at 520 finds it, one at 521 does not. The corner (480,
    // 480) is 28 units from the centre, beyond the radius of 20, and still counts. The inverted
    // rectangle would enclose the record if its corners were swapped.
    const unsigned int handle = place(Pos3(500.0f, 0.0f, 500.0f), 20.0f);
    grid.addInfo(handle);
    const struct {
        Vec2 low, high;
        bool found;
    } cases[] = {{Vec2(520.0f, 480.0f), Vec2(600.0f, 600.0f), true},
        {Vec2(521.0f, 480.0f), Vec2(600.0f, 600.0f), false}, {Vec2(0.0f, 0.0f), Vec2(479.0f, 1000.0f), false},
        {Vec2(0.0f, 0.0f), Vec2(480.0f, 480.0f), true}, {Vec2(600.0f, 600.0f), Vec2(400.0f, 400.0f), false}};
    for (const auto& c : cases) {
        Handles out;
        grid.getInformationWithinRectangle(c.low, c.high, out, nullptr);
        EXPECT_EQ(out.size(), c.found ? 1u : 0u) << c.low.x << "," << c.low.y << " " << c.high.x << "," << c.high.y;
    }
}

TEST_F(InformationGrid, FrustaTestTheRecordsPositionAgainstEveryPlane) {
    // Looking along +z from (1000, 0, 1000): the default frame's forward axis.
    quor::tal2::Frustum view;
    // With the eye at z 1000 and a depth of 200, the far plane is at z 1200.
    view.setupFrustum(1.0f, 1.0f, 1.0f, 200.0f);
    quor::tal2::Mat4 at = quor::tal2::Mat4::getIdentity();
    at.at(3) = quor::tal2::Vec3(1000.0f, 0.0f, 1000.0f);
    view.transform(at);
    const unsigned int ahead = place(Pos3(1000.0f, 0.0f, 1100.0f), 1.0f);
    const unsigned int behind = place(Pos3(1000.0f, 0.0f, 900.0f), 1.0f);
    const unsigned int tooFar = place(Pos3(1000.0f, 0.0f, 1300.0f), 1.0f);
    // Just past the far plane, but its radius reaches in.
    const unsigned int reaching = place(Pos3(1000.0f, 0.0f, 1205.0f), 10.0f);
    for (unsigned int h : {ahead, behind, tooFar, reaching})
        grid.addInfo(h);
    Handles out;
    grid.getInformationWithinFrustum(view, out, nullptr);
    // Handles come out cell by cell, so they are sorted before the comparison.
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (Handles{ahead, reaching}));
}

TEST_F(InformationGrid, SafeRemoveKeepsWhatThePredicateRejects) {
    const unsigned int handle = place(Pos3(100.0f, 0.0f, 100.0f), 0.0f, 2);
    SideFilter sideOne(1);
    // True means that the handle is not in the grid afterwards, which also holds if it never was.
    EXPECT_TRUE(grid.safeRemoveInfo(handle, &sideOne)) << "an absent handle";
    grid.addInfo(handle);
    EXPECT_FALSE(grid.safeRemoveInfo(handle, &sideOne));
    // A refused removal must leave both the entry and the place in the cells; the circle query
    // below checks the latter.
    EXPECT_NE(grid.findEntry(handle), nullptr);
    EXPECT_EQ(circle(100.0f, 100.0f, 1.0f), Handles{handle});
    SideFilter sideTwo(2);
    EXPECT_TRUE(grid.safeRemoveInfo(handle, &sideTwo));
    EXPECT_EQ(grid.findEntry(handle), nullptr);
    EXPECT_TRUE(circle(100.0f, 100.0f, 1.0f).empty());
    // A stale handle goes whatever the predicate says.
    grid.addInfo(handle);
    // The filter for side 1 would have refused this record of side 2, but with the record gone
    // there is nothing to ask about.
    drop(handle);
    EXPECT_TRUE(grid.safeRemoveInfo(handle, &sideOne));
    EXPECT_EQ(grid.findEntry(handle), nullptr);
}

TEST_F(InformationGrid, MovesUpdateThePositionAndTheCellsOnlyWhenTheSquareChangesCells) {
    const unsigned int handle = place(Pos3(1000.0f, 0.0f, 1000.0f), 10.0f);
    grid.addInfo(handle);
    const AIInformationGrid::GridCell* cell = grid.getCell(7, 7);
    ASSERT_EQ(cell->size(), 1u);
    // The square moves from 990-1010 to 1000-1020 in x and 1002-1022 in z. As 1022 / 128 is 7.98,
    // it stays in cell 7, and just the entry's position changes.
    record(handle).moveTo(Pos3(1010.0f, 3.0f, 1012.0f));
    grid.updatePosition(handle);
    EXPECT_EQ(grid.findEntry(handle)->x, 1010.0f);
    EXPECT_EQ(grid.findEntry(handle)->z, 1012.0f);
    EXPECT_EQ(grid.findEntry(handle)->radius, 10.0f);
    EXPECT_EQ(cellsOf(handle), (AIInformationGrid::CellRange{7, 7, 7, 7}));
    // Now the cell changes: 2990 to 3010 is column 23, and 190 to 210 is row 1. The old cell must
    // be empty, or the handle would sit in two places.
    record(handle).moveTo(Pos3(3000.0f, 0.0f, 200.0f));
    grid.addAndUpdatePosition(handle);
    EXPECT_EQ(cellsOf(handle), (AIInformationGrid::CellRange{23, 23, 1, 1}));
    EXPECT_TRUE(grid.getCell(7, 7)->empty());
    EXPECT_EQ(circle(3000.0f, 200.0f, 1.0f), Handles{handle});
    grid.removeInfo(handle);
    EXPECT_EQ(cellsOf(handle).maxX, -1);
    EXPECT_EQ(grid.findEntry(handle), nullptr);
}

TEST_F(InformationGrid, AllInformationPurgesStaleAndRemovedRecordsOnlyWithAFilter) {
    const unsigned int a = place(Pos3(10.0f, 0.0f, 10.0f), 0.0f, 1);
    const unsigned int b = place(Pos3(20.0f, 0.0f, 10.0f), 0.0f, 2);
    const unsigned int stale = place(Pos3(30.0f, 0.0f, 10.0f), 0.0f, 1);
    for (unsigned int h : {a, b, stale})
        grid.addInfo(h);
    drop(stale);
    Handles all;
    grid.getAllInformation(all, nullptr, nullptr);
    // Without filters the stale handle is handed out as well, so a caller has to look up each
    // handle before using it.
    EXPECT_EQ(all, (Handles{a, b, stale}));
    SideFilter keepOne(1);
    Handles kept;
    // The first filter chooses what is reported. Its refusal leaves b in the grid, but going
    // through the records with a filter clears out the stale one.
    grid.getAllInformation(kept, &keepOne, nullptr);
    EXPECT_EQ(kept, Handles{a});
    EXPECT_EQ(grid.findEntry(stale), nullptr);
    EXPECT_NE(grid.findEntry(b), nullptr);
    SideFilter removeTwo(2);
    Handles left;
    // The second filter chooses what is removed: b is left out of the list and is gone from
    // entries and cells alike.
    grid.getAllInformation(left, nullptr, &removeTwo);
    EXPECT_EQ(left, Handles{a});
    EXPECT_EQ(grid.findEntry(b), nullptr);
    EXPECT_TRUE(circle(20.0f, 10.0f, 1.0f).empty());
}

}  // namespace
}  // namespace tarvos::test
