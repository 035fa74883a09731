#pragma once
// A uniform bucket grid over the world map (x and z) holding one side's information handles. A handle sits in
// every cell that the square of half-side its object's radius around its position overlaps; queries visit
// the cells under the query shape's bounding rectangle and report each handle once.
#include "core/Vector.h"
#include "game/ai/api/IInformationGrid.h"
#include "game/ai/path/MemoryPool.h"

#include <map>
#include <memory>
#include <vector>

namespace quor::gw::ai {

class AIInformationGrid final : public IInformationGrid {
public:
    // One handle's place in the grid: its position and radius when it was entered or last moved.
    struct InfoInfo {
        float x = 0.0f;
        float z = 0.0f;
        float radius = 0.0f;
        bool visited = false;

        TARVOS_AI_POOLED;
    };
    struct GridCellElem {
        unsigned int handle;
        InfoInfo* entry;
    };
    // New elements go to the front.
    using GridCell = std::vector<GridCellElem>;
    // Inclusive cell indexes.
    struct CellRange {
        int minX, maxX, minZ, maxZ;
        bool operator==(const CellRange&) const = default;
    };

    // A dimension below 1 counts as 1. When the cells cannot be had the grid stays empty and ignores
    // everything ("AI::Allocation failed").
    AIInformationGrid(int side, int cellsX, int cellsZ, const Vec2& origin, const Vec2& extent);
    ~AIInformationGrid();
    AIInformationGrid(const AIInformationGrid&) = delete;
    AIInformationGrid& operator=(const AIInformationGrid&) = delete;

    void addInfo(unsigned int handle) override;
    void removeInfo(unsigned int handle) override;
    void safeRemoveInfo(unsigned int handle) override { safeRemoveInfo(handle, nullptr); }
    // False, and the handle stays, when its record exists and the predicate rejects it.
    bool safeRemoveInfo(unsigned int handle, IAIInformationGridPredicate* predicate);
    void updatePosition(unsigned int handle) override;
    void addAndUpdatePosition(unsigned int handle) override { addInfo(handle); }

    void getInformationWithinCircle(const Vec2& centre, float radius, Handles& out,
        IAIInformationGridPredicate* predicate) override;
    void getInformationWithinFrustum(const quor::tal2::Frustum& frustum, Handles& out,
        IAIInformationGridPredicate* predicate) override;
    void getInformationWithinRectangle(const Vec2& low, const Vec2& high, Handles& out,
        IAIInformationGridPredicate* predicate) override;
    void getAllInformation(Handles& out, IAIInformationGridPredicate* keep,
        IAIInformationGridPredicate* remove) override;

    // The cells under the rectangle, clamped to the grid.
    CellRange getMinMax(const Vec2& low, const Vec2& high) const;
    int getSide() const { return mSide; }
    int getCellsX() const { return mCellsX; }
    int getCellsZ() const { return mCellsZ; }
    bool isInert() const { return !mCells; }
    const GridCell* getCell(int x, int z) const;
    // The handle's entry; null when it is not in the grid.
    const InfoInfo* findEntry(unsigned int handle) const;

private:
    template <class Test>
    void query(const CellRange& range, Handles& out, IAIInformationGridPredicate* predicate, Test test);
    int cellIndex(float coordinate, float origin, float extent, int cells) const;
    CellRange squareOf(const InfoInfo& entry) const;
    void addElementToCells(unsigned int handle, InfoInfo* entry);
    void removeElementFromCells(unsigned int handle, const InfoInfo* entry);
    void updateElementInCells(unsigned int handle, const InfoInfo& old, InfoInfo* entry);
    GridCell::iterator findCellElement(GridCell& cell, unsigned int handle);
    void erase(std::map<unsigned int, InfoInfo*>::iterator found);

    int mSide;
    int mCellsX;
    int mCellsZ;
    Vec2 mOrigin;
    Vec2 mExtent;
    std::unique_ptr<GridCell[]> mCells;
    std::map<unsigned int, InfoInfo*> mEntries;
    std::vector<InfoInfo*> mVisited;
};

}  // namespace quor::gw::ai
