#pragma once
// The name tags the application object keeps over other players; made at engine start-up with the tags'
// distance and scope, updated every rendered frame, deleted at shut-down.
#include <functional>
#include <memory>

namespace quor::gw {

class INametags {
public:
    virtual ~INametags() = default;
    // The tags' fading and spotting over the frame.
    virtual void Update(float frameTime) = 0;
    // Shows the tags of every vehicle, occupied or not (a debug switch).
    virtual void setShowAllVehicleNameTags(bool show) = 0;
};

// Makes the name tags; null in a program without them.
using NametagsFactory = std::function<std::unique_ptr<INametags>(float distance, float scope)>;

}  // namespace quor::gw
