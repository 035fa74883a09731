#pragma once
// An in-game tool that the editors' tool handler drives: it acts for an operator (a player), takes the
// frame's input while active and draws over the frame.
#include "core/IPersist.h"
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

namespace quor::tal2::tool {

inline constexpr unsigned int IID_ITool = 850006;

class ITool : public IPersist {
public:
    static constexpr unsigned int IID = IID_ITool;
    using BaseInterface = IPersist;

    // The player the tool acts for; not held.
    virtual void setOperator(world::IPlayer* player) = 0;
    virtual void setActive(bool active) = 0;
    // Once per input update (frame time in seconds).
    virtual void updateInput(float frameTime, io::GameInput& gameInput, io::PlayerInput& playerInput,
        rend::IRenderView* view) = 0;
    virtual void update(float frameTime) = 0;
    virtual void draw(fx::IFont* font, rend::IRenderView* view) = 0;

protected:
    ~ITool() = default;
};

}  // namespace quor::tal2::tool
