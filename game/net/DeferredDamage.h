#pragma once
// The damage explosions queue on the game server, applied by the next playing tick: two buffers, one open
// for new entries while the other's are applied, so damage that an applied hit causes waits a tick.
#include "core/Vector.h"

#include <vector>

namespace quor::gw {

struct DeferredDamage {
    unsigned int objectId = 0;
    float damage = 0.0f;
    int shooterId = -1;
    int shooterTeam = -1;
    int weapon = -1;
    quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};
};

class DeferredDamageQueue {
public:
    void add(const DeferredDamage& entry) { mBuffers[mOpen].push_back(entry); }
    // New entries go to the other buffer from now; the entries queued until now, to apply and then clear.
    std::vector<DeferredDamage>& flip() {
        std::vector<DeferredDamage>& closed = mBuffers[mOpen];
        mOpen = 1 - mOpen;
        return closed;
    }
    bool empty() const { return mBuffers[0].empty() && mBuffers[1].empty(); }

private:
    std::vector<DeferredDamage> mBuffers[2];
    int mOpen = 0;
};

}  // namespace quor::gw
