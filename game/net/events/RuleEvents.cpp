#include "game/net/events/RuleEvents.h"

namespace quor::gw {

using quor::tal2::io::BitStream;
using namespace fields;

GameStatusEvent::GameStatusEvent(int status, const std::string& reconnectPassword, const std::string& nextLevel)
    : mStatus(static_cast<unsigned char>(status)) {
    setText(mReconnectPassword, reconnectPassword, kPasswordBytes - 1);
    setText(mNextLevel, nextLevel);
}

bool GameStatusEvent::writeFields(BitStream& stream) const {
    stream.writeUnsigned(mStatus, 8);
    if (mStatus == kServerRestart) {
        writeBytes(stream, mReconnectPassword.data(), kPasswordBytes);
        writeText(stream, mNextLevel);
    }
    return true;
}

bool GameStatusEvent::readFields(BitStream& stream) {
    mStatus = static_cast<unsigned char>(stream.readUnsigned(8));
    mReconnectPassword.fill(0);
    mNextLevel.fill(0);
    if (mStatus != kServerRestart)
        return true;
    readBytes(stream, mReconnectPassword.data(), kPasswordBytes);
    return readText(stream, mNextLevel);
}

GameRulesEvent::GameRulesEvent(bool externalViews, bool noseCamera, float soldierFFRatio, float ticketRatio,
    unsigned int timeLimit, unsigned int worldTime, bool crossHairCenterPoint)
    : mSoldierFFRatio(soldierFFRatio), mExternalViews(externalViews), mNoseCamera(noseCamera),
      mTicketRatio(ticketRatio), mTimeLimit(timeLimit), mWorldTime(worldTime),
      mCrossHairCenterPoint(crossHairCenterPoint) {}

bool GameRulesEvent::writeFields(BitStream& stream) const {
    writeFloat(stream, mSoldierFFRatio);
    stream.writeBool(mExternalViews);
    stream.writeBool(mNoseCamera);
    writeFloat(stream, mTicketRatio);
    stream.writeUnsigned(mTimeLimit, 32);
    stream.writeUnsigned(mWorldTime, 32);
    stream.writeBool(mCrossHairCenterPoint);
    return true;
}

bool GameRulesEvent::readFields(BitStream& stream) {
    mSoldierFFRatio = readFloat(stream);
    mExternalViews = stream.readBool();
    mNoseCamera = stream.readBool();
    mTicketRatio = readFloat(stream);
    mTimeLimit = stream.readUnsigned(32);
    mWorldTime = stream.readUnsigned(32);
    mCrossHairCenterPoint = stream.readBool();
    return true;
}

WelcomeMsgEvent::WelcomeMsgEvent(const std::string& message, int kind) : mKind(static_cast<signed char>(kind)) {
    setText(mMessage, message, kMessageBytes - 1);
}

bool WelcomeMsgEvent::writeFields(BitStream& stream) const {
    writeTerminatedText(stream, mMessage.data(), kMessageBytes);
    stream.writeSigned(mKind, 8);
    return true;
}

bool WelcomeMsgEvent::readFields(BitStream& stream) {
    if (!readTerminatedText(stream, mMessage.data(), kMessageBytes))
        return false;
    mKind = static_cast<signed char>(stream.readSigned(8));
    return true;
}

MapEvent::MapEvent(bool listed, const std::string& level, int gamePlayMode, const std::string& mod)
    : mListed(listed), mGamePlayMode(static_cast<unsigned char>(gamePlayMode)) {
    setText(mLevel, level);
    setText(mMod, mod);
}

bool MapEvent::writeFields(BitStream& stream) const {
    const std::string level = textOf(mLevel);
    const std::string mod = textOf(mMod);
    stream.writeBool(mListed);
    stream.writeUnsigned(static_cast<unsigned int>(level.size()), 8);
    stream.writeUnsigned(static_cast<unsigned int>(mod.size()), 8);
    stream.writeUnsigned(mGamePlayMode, 8);
    writeBytes(stream, level.data(), level.size());
    writeBytes(stream, mod.data(), mod.size());
    return true;
}

bool MapEvent::readFields(BitStream& stream) {
    mListed = stream.readBool();
    const std::size_t levelLength = stream.readUnsigned(8);
    const std::size_t modLength = stream.readUnsigned(8);
    mGamePlayMode = static_cast<unsigned char>(stream.readUnsigned(8));
    mLevel.fill(0);
    mMod.fill(0);
    if (levelLength > kLevelLength || modLength > kModLength)
        return false;
    readBytes(stream, mLevel.data(), levelLength);
    readBytes(stream, mMod.data(), modLength);
    return true;
}

ScoreMsgEvent::ScoreMsgEvent(unsigned int kind, int scorerId, int victimId, unsigned int weaponTemplateId,
    int killDetail)
    : mKind(kind), mScorerId(static_cast<unsigned char>(scorerId)), mVictimId(static_cast<unsigned char>(victimId)),
      mWeaponTemplateId(weaponTemplateId), mKillDetail(static_cast<unsigned char>(killDetail)) {}

bool ScoreMsgEvent::writeFields(BitStream& stream) const {
    stream.writeUnsigned(mKind, 0, kMaxKind);
    stream.writeUnsigned(mScorerId, 8);
    if (namesVictim()) {
        stream.writeUnsigned(mVictimId, 8);
        stream.writeUnsigned(mWeaponTemplateId, 32);
        stream.writeUnsigned(mKillDetail, 8);
    }
    return true;
}

bool ScoreMsgEvent::readFields(BitStream& stream) {
    mKind = stream.readUnsigned(0, kMaxKind);
    mScorerId = static_cast<unsigned char>(stream.readUnsigned(8));
    if (mKind > kMaxKind)
        return false;
    if (namesVictim()) {
        mVictimId = static_cast<unsigned char>(stream.readUnsigned(8));
        mWeaponTemplateId = stream.readUnsigned(32);
        mKillDetail = static_cast<unsigned char>(stream.readUnsigned(8));
    }
    return true;
}

}  // namespace quor::gw
