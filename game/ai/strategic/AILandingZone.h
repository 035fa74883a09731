#pragma once
// A landing zone: a named rectangle on the ground plane (x and the world z) where landing craft put troops
// ashore, with the side of it that faces the beach. Beach and approach points are drawn from the engine's
// shared random generator, so the order of draws is part of the behaviour.
#include "core/Vector.h"
#include "game/ai/api/IAIStrategicArea.h"

#include <string>

namespace quor::gw::ai::strategic {

using quor::tal2::Pos2;
using quor::tal2::Pos3;

class AILandingZone final : public IAILandingZone {
public:
    // The corners are ordered so that the minimum corner is below the maximum one in both components.
    AILandingZone(std::string name, int id, const Pos2& cornerA, const Pos2& cornerB, LandingZoneDirection beach);

    const std::string& getName() override { return mName; }
    int getId() override { return mId; }
    Pos2 getMinCorner() override { return mMinCorner; }
    Pos2 getMaxCorner() override { return mMaxCorner; }
    LandingZoneDirection getBeachDirection() override { return mBeachDirection; }
    // As given, without ordering again.
    void setMinCorner(const Pos2& corner) { mMinCorner = corner; }
    void setMaxCorner(const Pos2& corner) { mMaxCorner = corner; }
    void setBeachDirection(LandingZoneDirection direction) { mBeachDirection = direction; }

    // Borders included.
    bool isInZone(const Pos2& p) const;
    bool isInZone(const Pos3& p) const;
    // The squared distance from p to where the line from the centre towards p leaves the zone; 0 inside.
    float getDistanceSqr(const Pos2& p) const;
    float getDistanceSqr(const Pos3& p) const;

    // A point at distance inside the side, uniform along it; two draws always. A side outside XMin to ZMax
    // draws over the whole zone. The search type is not used.
    void getRandomPosOnSide(int side, int searchType, Pos2& out, float distance) const;
    // A point on the beach side; always true.
    bool getBeachPosition(int searchType, Pos2& out) const;
    // A point on the side opposite the beach that the path finder accepts for the search type, up to 20
    // tries; false after 20 rejections, out holding a further untested point.
    bool getApproachPosition(int searchType, Pos2& out, float distance) const;

private:
    Pos2 mMinCorner;
    Pos2 mMaxCorner;
    LandingZoneDirection mBeachDirection;
    std::string mName;
    int mId;
};

}  // namespace quor::gw::ai::strategic
