#pragma once
// The bots' debugging tools (path finding, sensing) as the application's input step drives them: the first
// local player operates them with his samples and render view. Null while the bots have none.
#include "io/api/Input.h"

namespace quor::tal2::world {
class IPlayer;
}
namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::gw::ai {

class IAIDebugTool {
public:
    virtual void setOperator(quor::tal2::world::IPlayer* player) = 0;
    virtual void updateInput(float tickLength, quor::tal2::io::GameInput& gameInput,
        quor::tal2::io::PlayerInput& playerInput, quor::tal2::rend::IRenderView* view) = 0;
    virtual void update(float tickLength) = 0;

protected:
    ~IAIDebugTool() = default;
};

extern IAIDebugTool* toolDebugPathfinding;
extern IAIDebugTool* toolDebugSensing;

}  // namespace quor::gw::ai
