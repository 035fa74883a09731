/*
 * Keeps an on switch and a bot index, and moves the local player's camera to that bot's view while
 * the switch is on. The bot manager comes in with each call and is not stored, so the index is
 * checked against the bot count when the camera is turned on or cycled, not when it is set.
 */
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/main/AttachedCamera.h"
#include "game/ai/main/LocalCamera.h"
#include "game/ai/player/AIPlayer.h"

namespace quor::gw::ai {

using namespace quor::tal2;

void AttachedCamera::setOn(bool on, IBotManager* botManager) {
    if (on && !mOn) {
        const int bots = botManager ? botManager->getBotCount() : 0;
        if (bots <= 0)
            return;
        if (mBot >= static_cast<unsigned int>(bots))
            mBot = 0;
    }
    mOn = on;
}

// Cycling does nothing while the camera is off, so the chosen index is kept for the next time it
// is turned on.
void AttachedCamera::cycle(IBotManager* botManager) {
    if (!mOn)
        return;
    const int bots = botManager ? botManager->getBotCount() : 0;
    ++mBot;
    if (bots <= 0 || mBot >= static_cast<unsigned int>(bots))
        mBot = 0;
}

void AttachedCamera::update(IBotManager* botManager) const {
    Bot* bot = mOn && botManager ? botManager->getBot(mBot) : nullptr;
    if (!bot || !getInformationOf(bot->getCurrentEquipment()))
        return;
    world::IObject* camera = localCameraObject();
    AIPlayer* player = bot->getPlayer();
    if (!camera || !player)
        return;
    const Mat4 view = player->getCameraTransformation();
    camera->setAbsoluteTransformation(view);
    IAIObject* ridden = player->getCurrentVehicle() ? player->getCurrentVehicle() : player->getSoldier();
    // The vehicle is preferred to the soldier, so a riding bot is seen from behind the whole
    // vehicle.
    world::IObject* body = ridden ? ridden->getObject() : nullptr;
    const float back = body ? body->getBoundingRadius() : 0.0f;
    camera->setAbsolutePosition(view.at(3) - view.at(2) * back);
}

}  // namespace quor::gw::ai
