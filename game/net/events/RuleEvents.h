#pragma once
// The game events of the game's state and rules: the game status (with the reconnect details of a server
// restart), the rules clients follow, welcome messages, the map list, special events and score messages.
#include "game/net/events/EventFields.h"
#include "game/net/events/PlainEvent.h"

#include <string>

namespace quor::gw {

// Server to client: the game status; with 5 (server restart) the reconnect password's first four characters
// and the next level's name follow.
class GameStatusEvent final : public PlainEvent<GameStatusEvent, GameEventType::GameStatusEvent> {
public:
    static constexpr unsigned int kServerRestart = 5;
    static constexpr std::size_t kPasswordBytes = 5;
    static constexpr std::size_t kLevelLength = 31;

    GameStatusEvent() = default;
    explicit GameStatusEvent(int status, const std::string& reconnectPassword = std::string(),
        const std::string& nextLevel = std::string());
    static const EventRows<GameStatusEvent>& rows();

    unsigned char mStatus = 0;
    fields::Text<kPasswordBytes> mReconnectPassword{};
    fields::Text<kLevelLength> mNextLevel{};
};

// Server to client: the rules of the game.
class GameRulesEvent final : public PlainEvent<GameRulesEvent, GameEventType::GameRulesEvent> {
public:
    GameRulesEvent() = default;
    GameRulesEvent(bool externalViews, bool noseCamera, float soldierFFRatio, float ticketRatio,
        unsigned int timeLimit, unsigned int worldTime, bool crossHairCenterPoint);
    static const EventRows<GameRulesEvent>& rows();

    float mSoldierFFRatio = 0.0f;
    bool mExternalViews = false;
    bool mNoseCamera = false;
    float mTicketRatio = 0.0f;
    unsigned int mTimeLimit = 0;
    unsigned int mWorldTime = 0;
    bool mCrossHairCenterPoint = false;
};

// Server to client while it joins: one welcome message (at most 63 characters) and its kind.
class WelcomeMsgEvent final : public PlainEvent<WelcomeMsgEvent, GameEventType::WelcomeMsgEvent> {
public:
    static constexpr std::size_t kMessageBytes = 64;

    WelcomeMsgEvent() = default;
    WelcomeMsgEvent(const std::string& message, int kind);
    static const EventRows<WelcomeMsgEvent>& rows();

    fields::Text<kMessageBytes> mMessage{};
    signed char mKind = 0;
};

// Server to client: one entry of the map list (level at most 63 characters, mod at most 31).
class MapEvent final : public PlainEvent<MapEvent, GameEventType::MapEvent> {
public:
    static constexpr std::size_t kLevelLength = 63;
    static constexpr std::size_t kModLength = 31;

    MapEvent() = default;
    MapEvent(bool listed, const std::string& level, int gamePlayMode, const std::string& mod);
    static const EventRows<MapEvent>& rows();

    bool mListed = false;
    unsigned char mGamePlayMode = 0;
    fields::Text<kLevelLength> mLevel{};
    fields::Text<kModLength> mMod{};
};

// Its kind (SpecialGameEventType, 2 bits).
class SpecialGameEvent final : public PlainEvent<SpecialGameEvent, GameEventType::SpecialGameEvent> {
public:
    SpecialGameEvent() = default;
    explicit SpecialGameEvent(SpecialGameEventType kind) : mKind(kind) {}
    static const EventRows<SpecialGameEvent>& rows();
    SpecialGameEventType kind() const { return mKind; }

private:
    SpecialGameEventType mKind{};
};

// Server to every joined client: a score message (kind 0 to 10) of the scorer; kills and team kills name
// the victim, the weapon's template and the kill detail.
class ScoreMsgEvent final : public PlainEvent<ScoreMsgEvent, GameEventType::ScoreMsgEvent> {
public:
    static constexpr unsigned int kMaxKind = 10;

    ScoreMsgEvent() = default;
    ScoreMsgEvent(unsigned int kind, int scorerId, int victimId = 0, unsigned int weaponTemplateId = 0,
        int killDetail = 0);
    static const EventRows<ScoreMsgEvent>& rows();
    // Kills (3) and team kills (6) carry the victim.
    bool namesVictim() const { return mKind == 3 || mKind == 6; }

    unsigned int mKind = 0;
    unsigned char mScorerId = 0;
    unsigned char mVictimId = 0;
    unsigned int mWeaponTemplateId = 0;
    unsigned char mKillDetail = 0;
};

}  // namespace quor::gw
