#pragma once
// The bots' main object, as far as the world's grid update, the game's tick and the game starts use it.
#include "core/IBase.h"

namespace quor::tal2::fx {
class IFont;
}
namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::gw::ai {

class IAIObject;

class IAIMain : public quor::tal2::IBase {
public:
    // The object's place or size changed.
    virtual void updateAIObject(IAIObject* object) = 0;
    // True once the AI has started for the level.
    virtual bool isInitialised() = 0;
    // One tick of the bots: their thinking within the tick's time, then their actions.
    virtual void tick(float tickLength) = 0;
    virtual void action() = 0;
    // The share of frame time the bot system may take. Added later than the rest, so it has a neutral body.
    virtual void setAISystemQuotient(const double&) {}
    // The debug objects drawn into the view, and the statistics over the frame (with the main and the
    // second font). Added later too.
    virtual void draw(quor::tal2::rend::IRenderView*) {}
    virtual void renderStats(quor::tal2::fx::IFont*, quor::tal2::fx::IFont*) {}

protected:
    ~IAIMain() = default;
};

// The running AI; null while the AI is not running.
extern IAIMain* aiMain;

}  // namespace quor::gw::ai
