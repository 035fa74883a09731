#pragma once
// The name tags the application object keeps over other players; made at engine start-up with the tags'
// distance and scope, drawn and updated every rendered frame, deleted at shut-down.
#include <functional>
#include <memory>

namespace quor::tal2::fx {
class IFont;
}
namespace quor::tal2::rend {
class IRenderView;
}
namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw {

class INametags {
public:
    virtual ~INametags() = default;
    // The tags of one frame as the local player sees them through the view, in the font.
    virtual void draw(quor::tal2::world::IPlayer* localPlayer, quor::tal2::fx::IFont* font,
        quor::tal2::rend::IRenderView* view) = 0;
    // The tags' fading and spotting over the frame.
    virtual void Update(float frameTime) = 0;
    // Shows the tags of every vehicle, occupied or not (a debug switch).
    virtual void setShowAllVehicleNameTags(bool show) = 0;
    // Teammates are tagged up to the distance; the scope distance bounds the aiming and every other tag.
    virtual void setNameTagDistance(float distance, float scope) = 0;
    virtual float getNameTagDistance() = 0;
    virtual float getScopeDistance() = 0;
};

// Makes the name tags; null in a program without them.
using NametagsFactory = std::function<std::unique_ptr<INametags>(float distance, float scope)>;

}  // namespace quor::gw
