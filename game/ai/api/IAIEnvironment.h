#pragma once
// The bots' world queries (terrain, water, control points) and the effects they ask for; the AI main object
// makes one at init and owns it.
#include "core/Vector.h"

#include <vector>

namespace quor::tal2::geom {
class IGeometry;
}
namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::ai {

class Bot;
class IInformationGrid;

class IAIEnvironment {
public:
    virtual ~IAIEnvironment() = default;
    // The place and radius of the control point with that id; false when there is none.
    virtual bool getControlPointInfo(int, quor::tal2::Vec3&, float&) { return false; }
    // A side's unit grid (units true) or object grid; null for a side outside 0 to 2.
    virtual IInformationGrid* getInformationGrid(int /*side*/, bool /*units*/) { return nullptr; }
    // The first geometry of the object's tree; null when it has none.
    virtual quor::tal2::geom::IGeometry* getFirstGeometry(quor::tal2::world::IObject*) { return nullptr; }
    // The physics system's gravity, negative downwards.
    virtual float getGravity() { return 0.0f; }
    // Appends the handles of the objects of other sides within the radius of the bot (negative: 600 for a bot
    // in the air, 75 otherwise).
    virtual void getEnemyObjects(std::vector<unsigned int>&, Bot*, float) {}
    // The ground's height and the water surface's height at (x, z).
    virtual float getHeight(float /*x*/, float /*z*/) { return 0.0f; }
    virtual float getWaterLevel(float /*x*/, float /*z*/) { return 0.0f; }
};

// Makes the bots' environment; null until it is linked in.
extern IAIEnvironment* (*createAIEnvironment)();
// Readies the AI's debug drawing kit (the game's build only); null until it is linked in.
extern void (*initAIRenderUtil)();
// The environment while it exists (IAIEnvironment::instance); it fills and empties the slot itself.
extern IAIEnvironment* aiEnvironment;

}  // namespace quor::gw::ai
