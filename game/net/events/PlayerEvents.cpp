#include "game/net/events/PlayerEvents.h"

namespace quor::gw {

using quor::tal2::io::BitStream;
using namespace fields;

CreatePlayerEvent::CreatePlayerEvent(const std::string& name, int team) : mTeam(static_cast<unsigned char>(team)) {
    setName(name);
}

bool CreatePlayerEvent::writeFields(BitStream& stream) const {
    stream.writeUnsigned(mTeam, 3);
    stream.writeUnsigned(mKit, 4);
    stream.writeBool(mRemote);
    stream.writeUnsigned(mPlayerId, 8);
    stream.writeUnsigned(mPlayerNetworkId, 16);
    stream.writeUnsigned(mDefaultVehicleNetworkId, 16);
    stream.writeUnsigned(mDefaultCameraNetworkId, 16);
    stream.writeUnsigned(mKitNetworkId, 16);
    stream.writeBool(mBot);
    writeBytes(stream, mName.data(), kNameBytes);
    return true;
}

bool CreatePlayerEvent::readFields(BitStream& stream) {
    mTeam = static_cast<unsigned char>(stream.readUnsigned(3));
    mKit = static_cast<unsigned char>(stream.readUnsigned(4));
    mRemote = stream.readBool();
    mPlayerId = static_cast<unsigned char>(stream.readUnsigned(8));
    mPlayerNetworkId = static_cast<unsigned short>(stream.readUnsigned(16));
    mDefaultVehicleNetworkId = static_cast<unsigned short>(stream.readUnsigned(16));
    mDefaultCameraNetworkId = static_cast<unsigned short>(stream.readUnsigned(16));
    mKitNetworkId = static_cast<unsigned short>(stream.readUnsigned(16));
    mBot = stream.readBool();
    readBytes(stream, mName.data(), kNameBytes);
    return true;
}

SetPlayerNameEvent::SetPlayerNameEvent(const std::string& name, int playerId)
    : mPlayerId(static_cast<unsigned char>(playerId)) {
    setText(mName, name, kNameBytes - 1);
}

bool SetPlayerNameEvent::writeFields(BitStream& stream) const {
    writeTerminatedText(stream, mName.data(), kNameBytes);
    stream.writeUnsigned(mPlayerId, 8);
    return true;
}

bool SetPlayerNameEvent::readFields(BitStream& stream) {
    if (!readTerminatedText(stream, mName.data(), kNameBytes))
        return false;
    mPlayerId = static_cast<unsigned char>(stream.readUnsigned(8));
    return true;
}

}  // namespace quor::gw
