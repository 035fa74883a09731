#pragma once
// The name tags over players: made with the engine from the set-up's own distances, their distances held to
// the current game's maxima, gone when the engine closes.
#include "game/api/INametags.h"

#include <memory>

namespace quor::gw {

class SetupNametags {
public:
    // Made by the factory, or the game's own name tags without one.
    void create(const NametagsFactory& factory, float distance, float scope);
    void reset() { mNametags.reset(); }
    INametags* get() const { return mNametags.get(); }
    // Stored as given without a game; nothing without name tags.
    void setDistance(float distance, float scope);
    // The tags' own distances again, after the maxima changed.
    void reapplyDistance();

private:
    std::unique_ptr<INametags> mNametags;
};

}  // namespace quor::gw
