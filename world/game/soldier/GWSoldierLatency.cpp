// Where a remote shooter saw the soldier: the server steps back through the positions of the last ticks
// by the class-wide latency plus the shooter's ping.
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/SimulationRate.h"
#include "world/api/IPlayer.h"
#include "world/game/soldier/GWSoldier.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr float kPingLimit = 0.2f;
constexpr int kMaxTicksBack = 14;

}  // namespace

const Pos3& GWSoldier::getLatencyPosition(IPlayer* shooter) {
    static Pos3 position;
    position = getAbsolutePosition();
    const float latency = GWSoldierTemplate::latency;
    if (getParent() || !gw::getGameServer() || !shooter || !shooter->getIsRemote() || latency == 0.0f)
        return position;
    gw::IGWPlayer* player = gw::getGWPlayer(shooter);
    const float ping = std::min((player ? player->getPing() : 0) / 1000.0f, kPingLimit);
    const float back = (latency + ping) * gw::g_simulationFps;
    const int ticks = std::min(static_cast<int>(back), kMaxTicksBack);
    const float fraction = back - std::floor(back);
    const int size = static_cast<int>(mSeat.mPositionHistory.size());
    int a = mSeat.mPositionHistoryIndex - 1 - ticks;
    if (a < 0)
        a += size;
    if (a < 0 || a >= size)
        a = size - 1;
    const int b = a > 0 ? a - 1 : size - 1;
    const Vec3& older = mSeat.mPositionHistory[b];
    position = Pos3(older + (mSeat.mPositionHistory[a] - older) * (1.0f - fraction));
    return position;
}

}  // namespace quor::tal2::world
