/*
 * Raises and fades one strength per bot and radio message. sendMessage drops messages nobody
 * subscribed to, picks the living bots of the given side and passes each to receiveBroadCast, or
 * to receiveMessage with a distance factor. Both raise a cell of mMessageStrengths; update lowers
 * it again and getMessageStrength reads it. The constructor sets the global aiRadio and sizes the
 * table once, so a bot limit raised later adds no rows.
 */
#include "game/ai/manager/AIRadio.h"

#include "core/Debug.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/manager/ManagerWorld.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace quor::gw::ai {

namespace {

std::size_t slotsNow() {
    const int count = aiSettings ? aiSettings->getMaxNBots() : 0;
    return count > 0 ? static_cast<std::size_t>(count) : 0u;
}

}  // namespace

AIRadio::AIRadio() : AIRadio(gameManagerWorld()) {}

AIRadio::AIRadio(ManagerWorld& world) : mWorld(world) {
    mMessageStrengths.assign(slotsNow(), {});
    aiRadio = this;
}

AIRadio::~AIRadio() {
    // A newer radio may already have taken the global, and destroying an older one must not clear
    // it.
    if (aiRadio == this)
        aiRadio = nullptr;
}

IAIRadio* AIRadio::create() {
    IAIRadio* radio = new (std::nothrow) AIRadio();
    if (!radio)
        quor::tal2::debugError() << "AI::Allocation failed";
    return radio;
}

bool AIRadio::validMessage(int message, const char* operation) const {
    if (message >= 0 && message < kMessages)
        return true;
    quor::tal2::debugError() << "AIRadio::" << operation << ": no radio message " << message;
    return false;
}

float* AIRadio::strength(int message, int botId, const char* operation) {
    if (!validMessage(message, operation))
        return nullptr;
    if (botId < 0 || static_cast<std::size_t>(botId) >= mMessageStrengths.size()) {
        quor::tal2::debugError() << "AIRadio::" << operation << ": no bot slot " << botId;
        return nullptr;
    }
    return &mMessageStrengths[static_cast<std::size_t>(botId)][static_cast<std::size_t>(message)];
}

// The smaller count wins: with 16 rows and a limit now of 10, fading and reset touch rows 0 to 9;
// with a limit of 20 they stop at row 15, the last that exists.
std::size_t AIRadio::countedSlots() const { return std::min(slotsNow(), mMessageStrengths.size()); }

void AIRadio::subscribeToMessage(int message) {
    if (validMessage(message, "subscribeToMessage"))
        mSubscriptions[static_cast<std::size_t>(message)] = {true, 0.1f, 0.5f};
}

void AIRadio::subscribeToMessage(int message, float fadeTime) { subscribeToMessage(message, fadeTime, 0.5f); }

void AIRadio::subscribeToMessage(int message, float fadeTime, float strength) {
    if (!validMessage(message, "subscribeToMessage"))
        return;
    // A negative rate would make strengths grow for ever.
    if (fadeTime < 0.0f) {
        quor::tal2::debugError() << "AIRadio::subscribeToMessage: negative fade time " << fadeTime;
        return;
    }
    // A fade time of 4 gives a rate of 0.25 per second. Subscribing again replaces the entry but
    // leaves the strengths the bots already hold.
    mSubscriptions[static_cast<std::size_t>(message)] = {true, 1.0f / fadeTime, strength};
}

void AIRadio::sendMessage(int message, int side, int senderId, const quor::tal2::Pos3& position, float range,
    bool broadcast) {
    if (!validMessage(message, "sendMessage") || !mSubscriptions[static_cast<std::size_t>(message)].subscribed ||
        !botManager)
        return;
    const int count = botManager->getBotCount();
    for (int i = 0; i < count; ++i) {
        Bot* bot = botManager->getBot(static_cast<unsigned int>(i));
        if (!bot || bot->getSide() != side || bot->isDead() || bot->getPlayerId() == senderId)
            continue;
        if (broadcast) {
            receiveBroadCast(message, bot->getBotId());
            continue;
        }
        EquipmentReading equipment;
        if (!mWorld.readEquipment(bot->getCurrentEquipment(), equipment))
            continue;
        const quor::tal2::Pos3& at = equipment.position;
        const float d =
            std::sqrt((at.x - position.x) * (at.x - position.x) + (at.y - position.y) * (at.y - position.y) +
                      (at.z - position.z) * (at.z - position.z));
        // Nearer than 1 m counts as 1 m: a bot in the sender's own vehicle would get an endless factor.
        if (d <= range)
            receiveMessage(message, range / std::max(d, 1.0f), bot->getBotId());
    }
}

// With a subscribed strength of 0.5, a bot at exactly the range gets factor 1 and goes from 0 to
// 0.5. An unsubscribed message has strength 0 and adds nothing.
void AIRadio::receiveMessage(int message, float factor, int botId) {
    if (float* v = strength(message, botId, "receiveMessage"))
        *v += mSubscriptions[static_cast<std::size_t>(message)].strength * factor * (1.0f - *v);
}

// Closes a share of the gap to 1: with a subscribed strength of 0.5 a cell goes 0, 0.5, 0.75.
void AIRadio::receiveBroadCast(int message, int botId) {
    if (float* v = strength(message, botId, "receiveBroadCast"))
        *v += mSubscriptions[static_cast<std::size_t>(message)].strength * (1.0f - *v);
}

float AIRadio::getMessageStrength(int message, int botId) {
    const float* v = strength(message, botId, "getMessageStrength");
    return v ? *v : 0.0f;
}

void AIRadio::update() {
    if (!aiTimer)
        return;
    // mLastUpdateTime moves only when a step runs, so short frames add up: at 0.2 s a frame, two
    // are skipped and the third fades by 0.6 s.
    const float dt = static_cast<float>(aiTimer->getGameTime() - mLastUpdateTime);
    if (dt < 0.5f)
        return;
    const std::size_t slots = countedSlots();
    for (std::size_t m = 0; m < mSubscriptions.size(); ++m) {
        if (!mSubscriptions[m].subscribed)
            continue;
        for (std::size_t bot = 0; bot < slots; ++bot) {
            float& v = mMessageStrengths[bot][m];
            v -= dt * mSubscriptions[m].fadeRate;
            // The negated test also clears a NaN. A fade time of 0 gives an infinite rate, so the
            // strength falls to minus infinity and ends here at 0.
            if (!(v > 0.0f))
                v = 0.0f;
        }
    }
    mLastUpdateTime = aiTimer->getGameTime();
}

void AIRadio::reset() {
    // Subscriptions go too, so a message must be subscribed again before sendMessage acts on it.
    mSubscriptions.fill({});
    const std::size_t slots = countedSlots();
    for (std::size_t bot = 0; bot < slots; ++bot)
        mMessageStrengths[bot].fill(0.0f);
}

}  // namespace quor::gw::ai
