#pragma once
// The sound effects the bots' environment asks for, queued and played from the time left over in a tick.
// The server program queues and plays none.
#include "core/Vector.h"

#include <deque>

namespace quor::gw::ai {

class IAITimer;

class AISoundEffects {
public:
    void queue(const quor::tal2::Pos3& position, int material1, int material2);
    // Plays queued effects until the clock has run past seconds from the start; the rest are dropped.
    void play(IAITimer& clock, double seconds);
    void clear() { mEffects.clear(); }
    int count() const { return static_cast<int>(mEffects.size()); }

private:
    struct Effect {
        quor::tal2::Pos3 position;
        int material1, material2;
    };

    std::deque<Effect> mEffects;
};

}  // namespace quor::gw::ai
