#include "game/net/events/SessionEvents.h"

#include "core/Debug.h"

namespace quor::gw {

using quor::tal2::io::BitStream;
using namespace fields;

namespace {

// Reported and cut when longer than the field.
template <std::size_t N>
void setReported(Text<N>& out, const std::string& text, const char* message) {
    if (text.size() > N)
        quor::tal2::debugError() << message << text;
    setText(out, text);
}

}  // namespace

ServerInfoEvent::ServerInfoEvent(const std::string& gameId, const std::string& modId, const std::string& mapId) {
    setReported(mGameId, gameId, "gameId to long ");
    setReported(mModId, modId, "modId to long ");
    setReported(mMapId, mapId, "mapId to long ");
}

bool ServerInfoEvent::writeFields(BitStream& stream) const {
    writeText(stream, mGameId);
    writeText(stream, mModId);
    writeText(stream, mMapId);
    return true;
}

bool ServerInfoEvent::readFields(BitStream& stream) {
    return readText(stream, mGameId) && readText(stream, mModId) && readText(stream, mMapId);
}

ServerInfoEvent2::ServerInfoEvent2(const std::string& serverName) {
    setReported(mServerName, serverName, "serverName to long ");
}

bool ServerInfoEvent2::writeFields(BitStream& stream) const {
    writeText(stream, mServerName);
    return true;
}

bool ServerInfoEvent2::readFields(BitStream& stream) { return readText(stream, mServerName); }

ChallengeEvent::ChallengeEvent(const char* challenge) {
    for (std::size_t i = 0; challenge && i < kBytes; ++i)
        mChallenge[i] = challenge[i];
}

bool ChallengeEvent::writeFields(BitStream& stream) const {
    for (std::size_t i = 0; i < kBytes; ++i)
        stream.writeUnsigned(static_cast<unsigned char>(mChallenge[i]), 8);
    return true;
}

bool ChallengeEvent::readFields(BitStream& stream) {
    readBytes(stream, mChallenge.data(), kBytes);
    return true;
}

bool SetLevelEvent::writeFields(BitStream& stream) const {
    writeBytes(stream, mLevelPath.data(), kBytes);
    writeBytes(stream, mStartupScript.data(), kBytes);
    stream.writeUnsigned(mTimeAllowedOutSideWorld, 8);
    stream.writeUnsigned(mNameTagDistance, 8);
    stream.writeUnsigned(mNameTagDistanceScope, 16);
    stream.writeUnsigned(mScriptCheck, 8);
    stream.writeUnsigned(mTicketsTeam1, 16);
    stream.writeUnsigned(mTicketsTeam2, 16);
    stream.writeUnsigned(mMinNrOfPlayers, 8);
    stream.writeUnsigned(mTimeLimit, 32);
    stream.writeUnsigned(mGamePlayMode, 32);
    return true;
}

bool SetLevelEvent::readFields(BitStream& stream) {
    readBytes(stream, mLevelPath.data(), kBytes);
    readBytes(stream, mStartupScript.data(), kBytes);
    mTimeAllowedOutSideWorld = static_cast<unsigned char>(stream.readUnsigned(8));
    mNameTagDistance = static_cast<unsigned char>(stream.readUnsigned(8));
    mNameTagDistanceScope = static_cast<unsigned short>(stream.readUnsigned(16));
    mScriptCheck = static_cast<unsigned char>(stream.readUnsigned(8));
    mTicketsTeam1 = static_cast<unsigned short>(stream.readUnsigned(16));
    mTicketsTeam2 = static_cast<unsigned short>(stream.readUnsigned(16));
    mMinNrOfPlayers = static_cast<unsigned char>(stream.readUnsigned(8));
    mTimeLimit = stream.readUnsigned(32);
    mGamePlayMode = stream.readUnsigned(32);
    return true;
}

SessionIdEvent::SessionIdEvent(const std::string& sessionId) { setText(mSessionId, sessionId, kBytes - 1); }

bool SessionIdEvent::writeFields(BitStream& stream) const {
    writeBytes(stream, mSessionId.data(), kBytes);
    return true;
}

bool SessionIdEvent::readFields(BitStream& stream) {
    readBytes(stream, mSessionId.data(), kBytes);
    return true;
}

SimulationEvent::SimulationEvent(bool running, float worldTime) { mValues = {running ? 1u : 0u, bitsOfFloat(worldTime)}; }

float SimulationEvent::worldTime() const { return floatOfBits(mValues[1]); }

bool ConnectionTypeEvent::writeFields(BitStream& stream) const {
    stream.writeUnsigned(mConnectionType, 0, kMaxType);
    return true;
}

bool ConnectionTypeEvent::readFields(BitStream& stream) {
    mConnectionType = stream.readUnsigned(0, kMaxType);
    return mConnectionType <= kMaxType;
}

}  // namespace quor::gw
