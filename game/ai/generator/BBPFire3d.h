#pragma once
// The fire plans of an aircraft, and of a fixed gun served by the same behaviour: each new plan wraps, in a
// fire wrapper naming the target and the weapon, a body chosen by the attack kind (a pursuit of an air
// target, strafing or bombing runs against a ground target, or only the firing plan of a fixed gun). The bot
// keeps a plan of the same target and of its own wrapper flag.
#include "core/Vector.h"
#include "game/ai/generator/BBPFire.h"

namespace quor::gw::ai {

class BAPStatement;
class PlanBuild;

class BBPFire3d final : public BBPFire {
public:
    enum AttackKind : int { Pursuit = 0, GroundDirect = 1, GroundIndirect = 2, Stationary = 3 };

    // What createPlan chose, for the plan builders.
    struct FireData {
        int weapon = -1;
        int attackKind = Pursuit;
        // Twice the own radius plus the target's when it moves.
        float followDistance = 0.0f;
        // The radius around the target the predicted hit must fall in.
        float precision = 0.0f;
    };

    explicit BBPFire3d(int behaviourId) : mBehaviourId(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    void init(Bot* bot, unsigned int target, int weaponIndex, bool wrapperFlag, bool secondFlag) override;
    int getImplementationType() override { return 4; }
    BotScript* createPlan(Bot* bot) override;

    // The body for the attack kind; null for a kind outside 0 to 3.
    BAPStatement* createPlanInternal(PlanBuild& parts, Bot* bot, const FireData& data);
    // Select the weapon, reload an empty magazine, aim and press once the predicted hit is close enough.
    BAPStatement* createMobileLessAttackPlan(PlanBuild& parts, Bot* bot, const FireData& data);

    // The precision radius of an attack kind for a target box of the three extents.
    static float precisionOf(int attackKind, const quor::tal2::Vec3& extents);

private:
    BAPStatement* pursuit(PlanBuild& parts, Bot* bot, const FireData& data);
    BAPStatement* attackRuns(PlanBuild& parts, Bot* bot, const FireData& data);

    int mBehaviourId;
};

// Where a bombing aircraft at the ground position, heading along the forward direction (x, z as given), turns
// back when the point the distance ahead leaves the map [0, sizeX] x [0, sizeZ]: a point on the edge, the
// distance from the aircraft's position clamped into the map. False, the point untouched, while the point
// ahead is inside the map.
bool bombingEdgePoint(const quor::tal2::Pos2& position, const quor::tal2::Vec2& forward, float distance, float sizeX,
    float sizeZ, quor::tal2::Pos2& edge);

}  // namespace quor::gw::ai
