#pragma once
// The bots' world queries (terrain, water, control points) and the effects they ask for; the AI main object
// makes one at init and owns it.
#include "core/Vector.h"

namespace quor::gw::ai {

class IAIEnvironment {
public:
    virtual ~IAIEnvironment() = default;
    // The place and radius of the control point with that id; false when there is none.
    virtual bool getControlPointInfo(int, quor::tal2::Vec3&, float&) { return false; }
};

// Makes the bots' environment; null until it is linked in.
extern IAIEnvironment* (*createAIEnvironment)();
// Readies the AI's debug drawing kit (the game's build only); null until it is linked in.
extern void (*initAIRenderUtil)();

}  // namespace quor::gw::ai
