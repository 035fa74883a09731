/*
 * Keeps track of where one side's known objects are on the ground plane, so that area queries look
 * at a few cells instead of the whole list. mEntries owns one InfoInfo per handle, and the cells
 * hold plain pointers to it; the two must change together. Adding, moving and erasing work out the
 * cells from the entry's stored position and radius. The area queries share one walk over the
 * cells and differ in the final shape test they pass to it.
 */
#include "game/ai/env/AIInformationGrid.h"

#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "rend/math/Frustum.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai {

MemoryPool AIInformationGrid::InfoInfo::s_pool(sizeof(AIInformationGrid::InfoInfo), 64);

namespace {

// A script may ask for any dimension; beyond this many cells (4096 a side) the grid counts as not had.
constexpr std::size_t kMaxCells = std::size_t{1} << 24;

// A record without a physical view counts as a point: radius 0, which puts it in a single cell.
float radiusOf(Information* record) {
    auto* physical = static_cast<IPIPhysical*>(record->getPlugIn(IPTPhysical));
    return physical ? physical->getRadius() : 0.0f;
}

bool accepts(IAIInformationGridPredicate* predicate, Information* record) {
    return !predicate || predicate->predicate(record);
}

}  // namespace

AIInformationGrid::AIInformationGrid(int side, int cellsX, int cellsZ, const Vec2& origin, const Vec2& extent)
    : mSide(side), mCellsX(std::max(cellsX, 1)), mCellsZ(std::max(cellsZ, 1)), mOrigin(origin), mExtent(extent) {
    // Multiplied as size_t because the product of two large ints could overflow. 4096 by 4096 is
    // exactly the cap and passes; 5000 by 5000 leaves mCells null, which addInfo and query test
    // for.
    const std::size_t count = static_cast<std::size_t>(mCellsX) * static_cast<std::size_t>(mCellsZ);
    if (count <= kMaxCells)
        mCells.reset(new (std::nothrow) GridCell[count]);
    if (!mCells)
        reportAllocationFailure();
}

AIInformationGrid::~AIInformationGrid() {
    for (auto& [handle, entry] : mEntries)
        delete entry;
}

int AIInformationGrid::cellIndex(float coordinate, float origin, float extent, int cells) const {
    if (!(extent > 0.0f))
        return 0;
    // Clamped while still a float: a NaN or a far position must not reach the integer conversion.
    const float at = static_cast<float>(cells) * (coordinate - origin) / extent;
    // Written as a negation so that NaN lands here too. With 32 cells over 4096 from origin 0, a
    // coordinate of 300 gives 2.34 and cell 2, while 4096 gives 32 and is held to cell 31.
    if (!(at >= 0.0f))
        return 0;
    if (at >= static_cast<float>(cells))
        return cells - 1;
    return std::min(static_cast<int>(at), cells - 1);
}

AIInformationGrid::CellRange AIInformationGrid::getMinMax(const Vec2& low, const Vec2& high) const {
    return CellRange{cellIndex(low.x, mOrigin.x, mExtent.x, mCellsX), cellIndex(high.x, mOrigin.x, mExtent.x, mCellsX),
        cellIndex(low.y, mOrigin.y, mExtent.y, mCellsZ), cellIndex(high.y, mOrigin.y, mExtent.y, mCellsZ)};
}

AIInformationGrid::CellRange AIInformationGrid::squareOf(const InfoInfo& entry) const {
    return getMinMax(Vec2(entry.x - entry.radius, entry.z - entry.radius),
        Vec2(entry.x + entry.radius, entry.z + entry.radius));
}

const AIInformationGrid::GridCell* AIInformationGrid::getCell(int x, int z) const {
    if (!mCells || x < 0 || z < 0 || x >= mCellsX || z >= mCellsZ)
        return nullptr;
    return &mCells[static_cast<std::size_t>(z) * mCellsX + x];
}

const AIInformationGrid::InfoInfo* AIInformationGrid::findEntry(unsigned int handle) const {
    auto found = mEntries.find(handle);
    return found == mEntries.end() ? nullptr : found->second;
}

AIInformationGrid::GridCell::iterator AIInformationGrid::findCellElement(GridCell& cell, unsigned int handle) {
    return std::find_if(cell.begin(), cell.end(), [handle](const GridCellElem& e) { return e.handle == handle; });
}

void AIInformationGrid::addElementToCells(unsigned int handle, InfoInfo* entry) {
    const CellRange r = squareOf(*entry);
    for (int z = r.minZ; z <= r.maxZ; ++z)
        for (int x = r.minX; x <= r.maxX; ++x) {
            GridCell& cell = mCells[static_cast<std::size_t>(z) * mCellsX + x];
            cell.insert(cell.begin(), GridCellElem{handle, entry});
        }
}

// The entry passed must hold the position and radius the handle was added with, as the cells to
// search are worked out from them. Otherwise elements stay behind in cells that later removals do
// not visit.
void AIInformationGrid::removeElementFromCells(unsigned int handle, const InfoInfo* entry) {
    const CellRange r = squareOf(*entry);
    for (int z = r.minZ; z <= r.maxZ; ++z)
        for (int x = r.minX; x <= r.maxX; ++x) {
            GridCell& cell = mCells[static_cast<std::size_t>(z) * mCellsX + x];
            auto found = findCellElement(cell, handle);
            if (found != cell.end())
                cell.erase(found);
        }
}

void AIInformationGrid::updateElementInCells(unsigned int handle, const InfoInfo& old, InfoInfo* entry) {
    // The cell elements point at the entry, whose coordinates are already updated, so a move
    // within the same cells needs no further work.
    if (squareOf(old) == squareOf(*entry))
        return;
    removeElementFromCells(handle, &old);
    addElementToCells(handle, entry);
}

void AIInformationGrid::addInfo(unsigned int handle) {
    Information* record = lookUpInformation(handle);
    if (!record || !mCells)
        return;
    const Pos3& at = record->getPosition();
    auto found = mEntries.find(handle);
    if (found != mEntries.end()) {
        // Copied before the coordinates change, because the old position is what finds the old
        // cells.
        const InfoInfo old = *found->second;
        found->second->x = at.x;
        found->second->z = at.z;
        updateElementInCells(handle, old, found->second);
        return;
    }
    InfoInfo* entry = checkPointer(new InfoInfo);
    if (!entry)
        return;
    entry->x = at.x;
    entry->z = at.z;
    entry->radius = radiusOf(record);
    addElementToCells(handle, entry);
    mEntries.emplace(handle, entry);
}

void AIInformationGrid::updatePosition(unsigned int handle) {
    auto found = mEntries.find(handle);
    // Unlike addInfo, this does not enter a handle that the grid does not hold yet.
    if (found == mEntries.end() || !lookUpInformation(handle))
        return;
    addInfo(handle);
}

void AIInformationGrid::erase(std::map<unsigned int, InfoInfo*>::iterator found) {
    // The cells come first: the removal reads the entry and the elements point to it, so it can be
    // deleted only afterwards.
    removeElementFromCells(found->first, found->second);
    delete found->second;
    mEntries.erase(found);
}

void AIInformationGrid::removeInfo(unsigned int handle) {
    auto found = mEntries.find(handle);
    if (found != mEntries.end())
        erase(found);
}

bool AIInformationGrid::safeRemoveInfo(unsigned int handle, IAIInformationGridPredicate* predicate) {
    auto found = mEntries.find(handle);
    if (found == mEntries.end())
        return true;
    // A handle whose record is gone is removed without asking the predicate.
    Information* record = lookUpInformation(handle);
    if (record && predicate && !predicate->predicate(record))
        return false;
    erase(found);
    return true;
}

// Appends to out without clearing it. The predicate must not query the same grid or change its
// handles, since the visited flags and mVisited are shared and the loop is walking the cells.
template <class Test>
void AIInformationGrid::query(const CellRange& r, Handles& out, IAIInformationGridPredicate* predicate, Test test) {
    if (!mCells)
        return;
    for (int z = r.minZ; z <= r.maxZ; ++z)
        for (int x = r.minX; x <= r.maxX; ++x)
            for (const GridCellElem& element : mCells[static_cast<std::size_t>(z) * mCellsX + x]) {
                if (element.entry->visited)
                    continue;
                // Set before the tests, so an entry that spans four cells is tested once even when
                // it is rejected.
                element.entry->visited = true;
                mVisited.push_back(element.entry);
                Information* record = lookUpInformation(element.handle);
                if (record && accepts(predicate, record) && test(*element.entry, record))
                    out.push_back(element.handle);
            }
    // The flags must be false again before the next query, which would otherwise skip these
    // entries.
    for (InfoInfo* entry : mVisited)
        entry->visited = false;
    mVisited.clear();
}

void AIInformationGrid::getInformationWithinCircle(const Vec2& centre, float radius, Handles& out,
    IAIInformationGridPredicate* predicate) {
    // The range need not be widened by the entries' radii, because an entry already sits in the
    // cells its own square overlaps.
    const CellRange range =
        getMinMax(Vec2(centre.x - radius, centre.y - radius), Vec2(centre.x + radius, centre.y + radius));
    query(range, out, predicate, [&](const InfoInfo& e, Information*) {
        const float dx = centre.x - e.x;
        const float dz = centre.y - e.z;
        const float reach = radius + e.radius;
        // With radius 50 and an entry of radius 5, an object 54 away passes (2916 against 3025)
        // and one exactly 55 away does not.
        return dx * dx + dz * dz < reach * reach;
    });
}

void AIInformationGrid::getInformationWithinFrustum(const quor::tal2::Frustum& frustum, Handles& out,
    IAIInformationGridPredicate* predicate) {
    // The corners of a copy, so that a frustum whose points were never worked out still bounds right.
    quor::tal2::Frustum placed = frustum;
    placed.calculatePoints();
    Vec2 low(placed.getWorldPoint(0).x, placed.getWorldPoint(0).z);
    Vec2 high = low;
    for (int i = 1; i < 8; ++i) {
        const Vec3& p = placed.getWorldPoint(i);
        low = Vec2(std::min(low.x, p.x), std::min(low.y, p.z));
        high = Vec2(std::max(high.x, p.x), std::max(high.y, p.z));
    }
    query(getMinMax(low, high), out, predicate, [&](const InfoInfo& e, Information* record) {
        // The entry stores no height, so the plane test takes the record's present position. Lying
        // further than the radius on the positive side of one plane rules the object out; near an
        // edge, an object just outside can still pass.
        const Pos3& p = record->getPosition();
        for (int plane = 0; plane < 6; ++plane)
            if (frustum.getPlane(plane).distanceToPoint(p) > e.radius)
                return false;
        return true;
    });
}

void AIInformationGrid::getInformationWithinRectangle(const Vec2& low, const Vec2& high, Handles& out,
    IAIInformationGridPredicate* predicate) {
    // Touching counts as overlap here, unlike in the circle query: an object at x 5 with radius 5
    // is kept against a low.x of 10.
    query(getMinMax(low, high), out, predicate, [&](const InfoInfo& e, Information*) {
        return !(
            e.x - e.radius > high.x || e.x + e.radius < low.x || e.z - e.radius > high.y || e.z + e.radius < low.y);
    });
}

void AIInformationGrid::getAllInformation(Handles& out, IAIInformationGridPredicate* keep,
    IAIInformationGridPredicate* remove) {
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        // Stepped on before use, because erasing invalidates the iterator of the removed element.
        auto current = it++;
        // Without predicates no record is looked up, so handles with lost records are reported
        // too; with either one they are erased instead.
        if (!keep && !remove) {
            out.push_back(current->first);
            continue;
        }
        Information* record = lookUpInformation(current->first);
        // The remove predicate is asked first and wins when both would accept the record.
        if (!record || (remove && remove->predicate(record)))
            erase(current);
        else if (!keep || keep->predicate(record))
            out.push_back(current->first);
    }
}

}  // namespace quor::gw::ai
