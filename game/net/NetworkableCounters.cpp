/*
 * Connects the bit counters kept by the networkable classes to the table the network graphs read.
 * Each class counts in its own static member; a small reader made from one template takes that
 * count, and installing puts one reader per kind into the table or clears the slots.
 */
#include "game/net/NetworkableCounters.h"

#include "game/rules/GWPlayer.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "io/api/NetworkableCounters.h"
#include "world/replication/EngineNetworkable.h"
#include "world/replication/FireArmsNetworkable.h"
#include "world/replication/FreeCameraNetworkable.h"
#include "world/replication/GWSoldierNetworkable.h"
#include "world/replication/ItemNetworkable.h"
#include "world/replication/ObjectiveNetworkable.h"
#include "world/replication/ProjectileNetworkable.h"
#include "world/replication/RotationalBundleNetworkable.h"
#include "world/replication/SimpleObjectNetworkable.h"
#include "world/replication/SpringNetworkable.h"

namespace quor::gw {

namespace {

using namespace quor::tal2;

// Reading also resets, so each call returns the bits counted since the last one, and a second
// reader of the same kind would find them gone. A negative count comes back as 0.
template <class Kind>
unsigned int takeBits() {
    const auto bits = Kind::m_bitsReadThisFrame;
    Kind::m_bitsReadThisFrame = 0;
    return bits > 0 ? static_cast<unsigned int>(bits) : 0u;
}

}  // namespace

void installNetworkableCounters(bool on) {
    // The position in this list is the table index, so the order must follow the io counter
    // numbering.
    static constexpr io::BitCounterReader kReaders[io::NCCount] = {&takeBits<world::SimpleObjectNetworkable>,
        &takeBits<world::RotationalBundleNetworkable>, &takeBits<world::FreeCameraNetworkable>,
        &takeBits<world::GWSoldierNetworkable>, &takeBits<world::ItemNetworkable>, &takeBits<world::SpringNetworkable>,
        &takeBits<world::PlayerControlObjectNetworkable>, &takeBits<world::KitNetworkable>,
        &takeBits<world::ProjectileNetworkable>, &takeBits<world::FireArmsNetworkable>,
        &takeBits<world::ControlPointNetworkable>, &takeBits<world::EngineNetworkable>, &takeBits<GWPlayer>,
        &takeBits<world::ScoreManager>, &takeBits<GWSpawnPointManager>};
    for (int i = 0; i < io::NCCount; ++i)
        io::networkableBitCounters[i] = on ? kReaders[i] : nullptr;
}

}  // namespace quor::gw
