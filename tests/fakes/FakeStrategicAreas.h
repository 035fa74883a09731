#pragma once
// What a strategic area meets while it updates: grids of sides 0 to 2 that list the handles whose records lie
// in a rectangle (borders included), the world's control point inside the area and its owner, the side's
// strategic AI that tells friends from enemies and notes the objects it is asked to release.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IInformationGrid.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "tests/fakes/FakeStrategicMap.h"

#include <map>
#include <utility>
#include <vector>

namespace tarvos::test {

struct FakeRectangleGrid : quor::gw::ai::IInformationGrid {
    virtual ~FakeRectangleGrid();
    // The test places the handles; what the objects add and remove themselves is not listed.
    void addInfo(unsigned int) override {}
    void removeInfo(unsigned int) override {}
    void safeRemoveInfo(unsigned int) override {}
    void updatePosition(unsigned int) override {}
    void addAndUpdatePosition(unsigned int) override {}
    void getInformationWithinRectangle(const Vec2& low, const Vec2& high, Handles& out,
        quor::gw::ai::IAIInformationGridPredicate*) override {
        for (unsigned int h : handles)
            if (quor::gw::ai::Information* record = quor::gw::ai::lookUpInformation(h)) {
                const quor::tal2::Pos3& at = record->getPosition();
                if (at.x >= low.x && at.x <= high.x && at.z >= low.y && at.z <= high.y)
                    out.push_back(h);
            }
    }
    std::vector<unsigned int> handles;
};

// The first grid of a side is its real one; findControlPoint answers controlPoint for every box.
struct FakeAreaEnvironment : quor::gw::ai::IAIEnvironment {
    ~FakeAreaEnvironment() override;
    quor::gw::ai::IInformationGrid* getInformationGrid(int side, bool real) override {
        return side >= 0 && side < 3 ? &grids[side][real ? 0 : 1] : nullptr;
    }
    int findControlPoint(const Vec2&, const Vec2&) override {
        ++controlPointLookUps;
        return controlPoint;
    }
    int getOwnerOfControlPoint(int) override { return owner; }
    FakeRectangleGrid grids[3][2];
    int controlPoint = -1;
    int owner = 0;
    int controlPointLookUps = 0;
};

// Side 1's or side 2's strategic AI, noting each (object, side) it is asked to release.
struct FakeAreaSAI : FakeMapSAI {
    using FakeMapSAI::FakeMapSAI;
    ~FakeAreaSAI() override;
    int releaseUnitsFromObject(int objectId, int releasedSide) override {
        released.emplace_back(objectId, releasedSide);
        return 0;
    }
    std::vector<std::pair<int, int>> released;
};

}  // namespace tarvos::test
