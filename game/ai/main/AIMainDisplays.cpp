// The AI main object's display switches that both programs keep: whether its drawings ran lately, the
// attached camera that follows one bot, and the per-bot statistics it last computed.
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/main/LocalCamera.h"
#include "game/ai/player/AIPlayer.h"

namespace quor::gw::ai {

using namespace quor::tal2;

// The last draw time starts at the lowest float, so the difference is huge and this stays false
// until draw has run once.
bool AIMain::isDrawEnabled() const { return mGameTime - mLastDrawTime < 1.0f; }

bool AIMain::isRenderStatsEnabled() const { return mGameTime - mLastStatisticsTime < 1.0f; }

// An index below 0 or past the last entry gives a pair of zeros, so a caller can ask for a bot
// that has no entry yet.
std::pair<float, float> AIMain::statisticOf(const std::vector<std::pair<float, float>>& statistics, int bot) {
    return bot >= 0 && bot < static_cast<int>(statistics.size()) ? statistics[bot] : std::pair(0.0f, 0.0f);
}

float AIMain::getBehaviourStatistics(int bot) const {
    return bot >= 0 && bot < static_cast<int>(mBehaviourStatistics.size()) ? mBehaviourStatistics[bot] : 0.0f;
}

void AIMain::setAttachCamera(bool on) {
    // The bots are checked only when the camera goes from off to on. With no bots the switch stays
    // off, and turning it off needs no bot.
    if (on && !mAttachCamera) {
        const int bots = mBotManager ? mBotManager->getBotCount() : 0;
        if (bots <= 0)
            return;
        if (mAttachedBot >= static_cast<unsigned int>(bots))
            mAttachedBot = 0;
    }
    mAttachCamera = on;
}

void AIMain::attachCameraCycle() {
    if (!mAttachCamera)
        return;
    const int bots = mBotManager ? mBotManager->getBotCount() : 0;
    ++mAttachedBot;
    // The index wraps to the first bot: with 3 bots it runs 0, 1, 2, 0. With no bots it is held at
    // 0.
    if (bots <= 0 || mAttachedBot >= static_cast<unsigned int>(bots))
        mAttachedBot = 0;
}

void AIMain::updateAttachCamera() {
    Bot* bot = mAttachCamera && mBotManager ? mBotManager->getBot(mAttachedBot) : nullptr;
    // A bot whose current equipment has no information leaves the camera where it was.
    if (!bot || !getInformationOf(bot->getCurrentEquipment()))
        return;
    world::IObject* camera = localCameraObject();
    AIPlayer* player = bot->getPlayer();
    if (!camera || !player)
        return;
    const Mat4 view = player->getCameraTransformation();
    camera->setAbsoluteTransformation(view);
    IAIObject* ridden = player->getCurrentVehicle() ? player->getCurrentVehicle() : player->getSoldier();
    world::IObject* body = ridden ? ridden->getObject() : nullptr;
    const float back = body ? body->getBoundingRadius() : 0.0f;
    // This must follow the transformation, whose own position it replaces. Row 3 is the bot's
    // camera position, and row 2 times the bounding radius is taken off it, so a larger vehicle
    // puts the camera further back. With no body the distance is 0 and the bot's own view is kept.
    camera->setAbsolutePosition(view.at(3) - view.at(2) * back);
}

}  // namespace quor::gw::ai
