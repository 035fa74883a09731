#pragma once
// What the per-frame HUD update does to the spawn screen in the frame the local player dies: the screen opens
// by itself once five seconds of unpaused game time have run out.
#include "game/menu/hud/SpawnInterface.h"

namespace tarvos::test {

inline void armRespawnTimer(quor::gw::menu::SpawnInterface& spawn) {
    spawn.m_respawnTimer = 5.0f;
    spawn.m_respawnTimerRunning = true;
}

}  // namespace tarvos::test
