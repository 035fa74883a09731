/*
 * Fills the events for game status, rules, map list and scores, and lays out their fields for the
 * wire. Some rows are conditional: a predicate on the event decides whether they take part. Sender
 * and receiver must reach the same decision, so the field a predicate looks at stands before the
 * rows that depend on it.
 */
#include "game/net/events/RuleEvents.h"

namespace quor::gw {

using namespace fields;

namespace {

// A server restart carries the reconnect details.
bool restarts(const GameStatusEvent& event) { return event.mStatus == GameStatusEvent::kServerRestart; }

}  // namespace

GameStatusEvent::GameStatusEvent(int status, const std::string& reconnectPassword, const std::string& nextLevel)
    : mStatus(static_cast<unsigned char>(status)) {
    // The password keeps four characters and a free last byte, while the level name may fill all
    // 31 bytes of its field.
    setText(mReconnectPassword, reconnectPassword, kPasswordBytes - 1);
    setText(mNextLevel, nextLevel);
}

const EventRows<GameStatusEvent>& GameStatusEvent::rows() {
    using E = GameStatusEvent;
    // The status must stay first, because restarts() looks at it while the event is being read.
    // Status 5 is followed by both texts; status 4 ends after its 8 bits.
    static const EventRows<E> rows{
        field<&E::mStatus, Bits<8>>(),
        field<&E::mReconnectPassword, Padded>().when<restarts>(),
        field<&E::mNextLevel, Chars>().when<restarts>(),
    };
    return rows;
}

// The parameters are in another order than the members and the rows. Bools and numbers convert to
// each other silently, so a swapped argument still compiles.
GameRulesEvent::GameRulesEvent(bool externalViews, bool noseCamera, float soldierFFRatio, float ticketRatio,
    unsigned int timeLimit, unsigned int worldTime, bool crossHairCenterPoint)
    : mSoldierFFRatio(soldierFFRatio), mExternalViews(externalViews), mNoseCamera(noseCamera),
      mTicketRatio(ticketRatio), mTimeLimit(timeLimit), mWorldTime(worldTime),
      mCrossHairCenterPoint(crossHairCenterPoint) {}

const EventRows<GameRulesEvent>& GameRulesEvent::rows() {
    using E = GameRulesEvent;
    static const EventRows<E> rows{
        field<&E::mSoldierFFRatio, Float>(),
        field<&E::mExternalViews, Flag>(),
        field<&E::mNoseCamera, Flag>(),
        field<&E::mTicketRatio, Float>(),
        field<&E::mTimeLimit, Bits<32>>(),
        field<&E::mWorldTime, Bits<32>>(),
        field<&E::mCrossHairCenterPoint, Flag>(),
    };
    return rows;
}

WelcomeMsgEvent::WelcomeMsgEvent(const std::string& message, int kind) : mKind(static_cast<signed char>(kind)) {
    setText(mMessage, message, kMessageBytes - 1);
}

const EventRows<WelcomeMsgEvent>& WelcomeMsgEvent::rows() {
    using E = WelcomeMsgEvent;
    // The kind is signed in the member and in its row, so a negative kind keeps its sign.
    static const EventRows<E> rows{field<&E::mMessage, TerminatedChars>(), field<&E::mKind, Signed<8>>()};
    return rows;
}

MapEvent::MapEvent(bool listed, const std::string& level, int gamePlayMode, const std::string& mod)
    : mListed(listed), mGamePlayMode(static_cast<unsigned char>(gamePlayMode)) {
    setText(mLevel, level);
    setText(mMod, mod);
}

// Both lengths go ahead of both texts.
const EventRows<MapEvent>& MapEvent::rows() {
    using E = MapEvent;
    // A reader therefore knows both lengths before the first character. For a level of 6
    // characters and a mod of 4, the 6 and the 4 come first, then the play mode, then the 10
    // characters.
    static const EventRows<E> rows{
        field<&E::mListed, Flag>(),
        lengthAhead<&E::mLevel, 8>(),
        lengthAhead<&E::mMod, 8>(),
        field<&E::mGamePlayMode, Bits<8>>(),
        bodyOf<&E::mLevel>(),
        bodyOf<&E::mMod>(),
    };
    return rows;
}

// The ids and the kill detail are narrowed to one byte, so 256 would become 0.
ScoreMsgEvent::ScoreMsgEvent(unsigned int kind, int scorerId, int victimId, unsigned int weaponTemplateId,
    int killDetail)
    : mKind(kind), mScorerId(static_cast<unsigned char>(scorerId)), mVictimId(static_cast<unsigned char>(victimId)),
      mWeaponTemplateId(weaponTemplateId), mKillDetail(static_cast<unsigned char>(killDetail)) {}

const EventRows<ScoreMsgEvent>& ScoreMsgEvent::rows() {
    using E = ScoreMsgEvent;
    // The kind comes first because namesVictim() tests it. Kind 3 adds 8 + 32 + 8 bits after the
    // scorer; kind 4 ends with the scorer, and a victim given to the constructor is then not sent.
    static const EventRows<E> rows{
        field<&E::mKind, UpTo<kMaxKind>>(),
        field<&E::mScorerId, Bits<8>>(),
        field<&E::mVictimId, Bits<8>>().when<&E::namesVictim>(),
        field<&E::mWeaponTemplateId, Bits<32>>().when<&E::namesVictim>(),
        field<&E::mKillDetail, Bits<8>>().when<&E::namesVictim>(),
    };
    return rows;
}

const EventRows<SpecialGameEvent>& SpecialGameEvent::rows() {
    static const EventRows<SpecialGameEvent> rows{field<&SpecialGameEvent::mKind, Bits<2>>()};
    return rows;
}

}  // namespace quor::gw
