#include "game/net/events/ObjectEvents.h"

#include "game/api/IGame.h"
#include "game/api/IGameNetworked.h"

namespace quor::gw {

using quor::tal2::io::BitStream;

namespace {

IGameNetworked* networkedGame() {
    return game ? static_cast<IGameNetworked*>(game->queryInterface(IID_IGameNetworked)) : nullptr;
}

int connectionOf(void* context) { return context ? *static_cast<const int*>(context) : -1; }

}  // namespace

CreateObjectEvent::CreateObjectEvent(unsigned int templateId, unsigned short networkId, bool placed,
    const quor::tal2::Vec3& position, const quor::tal2::Vec3& rotation)
    : mTemplateId(templateId), mNetworkId(networkId), mPlaced(placed), mPosition(position), mRotation(rotation) {}

void CreateObjectEvent::eventReceivedByRemote(void* connectionId) {
    if (IGameNetworked* networked = networkedGame())
        networked->confirmGhost(connectionOf(connectionId), mNetworkId);
}

bool CreateObjectEvent::writeFields(BitStream& stream) const {
    stream.writeUnsigned(mTemplateId, 32);
    stream.writeUnsigned(mNetworkId, 16);
    stream.writeBool(mPlaced);
    if (mPlaced) {
        stream.writeFullVector(mPosition);
        stream.writeFullVector(mRotation);
    }
    return true;
}

bool CreateObjectEvent::readFields(BitStream& stream) {
    mTemplateId = stream.readUnsigned(32);
    mNetworkId = static_cast<unsigned short>(stream.readUnsigned(16));
    mPlaced = stream.readBool();
    if (mPlaced) {
        mPosition = stream.readFullVector();
        mRotation = stream.readFullVector();
    } else {
        mPosition = quor::tal2::Vec3(0.0f, 0.0f, 0.0f);
        mRotation = quor::tal2::Vec3(0.0f, 0.0f, 0.0f);
    }
    return true;
}

CreateMultipleObjectsEvent::CreateMultipleObjectsEvent(unsigned int templateId, unsigned short firstNetworkId,
    int count) {
    mValues = {templateId, firstNetworkId, count < 0 ? 0u : static_cast<unsigned int>(count)};
}

void CreateMultipleObjectsEvent::eventReceivedByRemote(void* connectionId) {
    IGameNetworked* networked = networkedGame();
    for (unsigned int i = 0; networked && i < count(); ++i)
        networked->confirmGhost(connectionOf(connectionId), static_cast<unsigned short>(firstNetworkId() + i));
}

bool CreateMultipleObjectsEvent::writeFields(BitStream& stream) const {
    return count() <= kMaxCount && PlainEvent::writeFields(stream);
}

void ResetMapEvent::eventReceivedByRemote(void* connectionId) {
    if (IGameNetworked* networked = networkedGame())
        networked->confirmReset(connectionOf(connectionId));
}

}  // namespace quor::gw
