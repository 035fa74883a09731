#pragma once
// The bots' debugging tools (path finding, sensing) as the application's input step and overlays drive them:
// the first local player operates them with his samples and render view, and they draw into it. Null while
// the bots have none.
#include "io/api/Input.h"

namespace quor::tal2::world {
class IPlayer;
}
namespace quor::tal2::rend {
class IRenderView;
}
namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw::ai {

class IAIDebugTool {
public:
    virtual void setOperator(quor::tal2::world::IPlayer* player) = 0;
    virtual void updateInput(float tickLength, quor::tal2::io::GameInput& gameInput,
        quor::tal2::io::PlayerInput& playerInput, quor::tal2::rend::IRenderView* view) = 0;
    virtual void update(float tickLength) = 0;
    virtual void setActive(bool active) = 0;
    // The tool's debug view for its operator, with the font for its texts.
    virtual void draw(quor::tal2::fx::IFont* font, quor::tal2::rend::IRenderView* view) = 0;

protected:
    ~IAIDebugTool() = default;
};

extern IAIDebugTool* toolDebugPathfinding;
extern IAIDebugTool* toolDebugSensing;

}  // namespace quor::gw::ai
