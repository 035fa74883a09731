#pragma once
// The bots' radio: turns the human players' radio messages into a slowly fading strength per bot and message,
// which the behaviours read. It keeps numbers, no messages. Message values and bot ids outside its tables
// (60 messages; one row per bot slot counted when it was made) are refused with an error record.
#include "game/ai/api/IAIRadio.h"

#include <array>
#include <vector>

namespace quor::gw::ai {

class ManagerWorld;

class AIRadio final : public IAIRadio {
public:
    static constexpr int kMessages = 60;

    struct Subscription {
        bool subscribed = false;
        float fadeRate = 0.0f;
        float strength = 0.0f;
    };

    // One row per bot slot of the settings now; the newest radio is the current one.
    AIRadio();
    explicit AIRadio(ManagerWorld& world);
    ~AIRadio() override;
    AIRadio(const AIRadio&) = delete;
    AIRadio& operator=(const AIRadio&) = delete;
    // The creation hook's maker.
    static IAIRadio* create();

    void subscribeToMessage(int message) override;
    // A negative fade time is refused; 0 makes the bots lose the message at the next fading step.
    void subscribeToMessage(int message, float fadeTime) override;
    void subscribeToMessage(int message, float fadeTime, float strength) override;
    void sendMessage(int message, int side, int senderId, const quor::tal2::Pos3& position, float range,
        bool broadcast) override;
    // factor: how much nearer than the range the bot is.
    void receiveMessage(int message, float factor, int botId);
    void receiveBroadCast(int message, int botId);
    float getMessageStrength(int message, int botId) override;
    void update() override;
    void reset() override;
    void setLastUpdateTime(float time) override { mLastUpdateTime = time; }

    const Subscription& getSubscription(int message) const { return mSubscriptions[message]; }

private:
    // The strength of the message for the bot; null, after an error record, outside the tables.
    float* strength(int message, int botId, const char* operation);
    bool validMessage(int message, const char* operation) const;
    // The bot slots that both the settings count now and the tables hold.
    std::size_t countedSlots() const;

    ManagerWorld& mWorld;
    std::array<Subscription, kMessages> mSubscriptions{};
    std::vector<std::array<float, kMessages>> mMessageStrengths;
    double mLastUpdateTime = 0.0;
};

}  // namespace quor::gw::ai
