#pragma once
// The local human player's camera as a world object, which the AI's debug displays draw against; null when
// there is no player manager, local human player or camera.
#include "world/api/ICameraObject.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"

namespace quor::gw::ai {

inline quor::tal2::world::IObject* localCameraObject() {
    using namespace quor::tal2::world;
    IPlayer* player = playerManager ? playerManager->getLocalHumanPlayer() : nullptr;
    ICameraObject* camera = player ? player->getCamera() : nullptr;
    return camera ? static_cast<IObject*>(camera->queryInterface(IID_IObject)) : nullptr;
}

}  // namespace quor::gw::ai
