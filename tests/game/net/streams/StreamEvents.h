#pragma once
// Events for the stream tests. A TrackedEvent travels as the game event it wraps and notes its number in
// `confirmed` when the peer's confirmation reaches it; numbered(i) gives a game event of one of three sizes
// that carries i, and numberOf reads it back from the event the receiver made. BigEvent writes more than a
// block can hold. Header only.
#include "game/net/events/ChatEvents.h"
#include "game/net/events/ObjectEvents.h"
#include "io/net/BitStream.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

class TrackedEvent final : public quor::gw::StreamableEvent {
public:
    TrackedEvent(quor::gw::GameEvent* inner, int number, std::vector<int>& confirmed)
        : mInner(inner), mId(number), mConfirmed(confirmed) {}
    quor::gw::GameEventType getType() const override { return mInner->getType(); }
    void logInfo(bool, int) override {}
    void eventReceivedByRemote(void*) override { mConfirmed.push_back(mId); }
    bool deSerialize(quor::tal2::io::BitStream*) override { return false; }
    bool serialize(quor::tal2::io::BitStream* stream) override { return mInner->serialize(stream); }

private:
    std::unique_ptr<quor::gw::GameEvent> mInner;
    int mId;
    std::vector<int>& mConfirmed;
};

// 23, 57 or 591 bits, by i.
inline quor::gw::GameEvent* numbered(int i) {
    using namespace quor::gw;
    switch (i % 3) {
    case 0:
        return new DestroyObjectEvent(static_cast<unsigned short>(i));
    case 1:
        return new CreateObjectEvent(static_cast<unsigned int>(i), 1, false, {}, {});
    default:
        return new RemoteCommandEvent("pw", std::to_string(i));
    }
}

inline int numberOf(const quor::gw::GameEvent& event) {
    using namespace quor::gw;
    if (auto* destroy = dynamic_cast<const DestroyObjectEvent*>(&event))
        return destroy->networkId();
    if (auto* create = dynamic_cast<const CreateObjectEvent*>(&event))
        return static_cast<int>(create->mTemplateId);
    if (auto* command = dynamic_cast<const RemoteCommandEvent*>(&event))
        return std::atoi(command->mCommand.data());
    return -1;
}

class BigEvent final : public quor::gw::StreamableEvent {
public:
    quor::gw::GameEventType getType() const override { return quor::gw::GameEventType::DebugEvent; }
    void logInfo(bool, int) override {}
    void eventReceivedByRemote(void*) override {}
    bool deSerialize(quor::tal2::io::BitStream*) override { return false; }
    bool serialize(quor::tal2::io::BitStream* stream) override {
        stream->writeUnsigned(static_cast<unsigned int>(getType()), quor::gw::GameEvent::kTypeBits);
        for (int i = 0; i < 80; ++i)
            stream->writeUnsigned(0, 32);
        if (stream->getError()) {
            stream->resetError();
            return false;
        }
        return true;
    }
};

}  // namespace tarvos::test
