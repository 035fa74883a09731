#pragma once
// Seats: a soldier entering a position with a seat below it sits in the seat's frame in the seat's posture
// instead of being hidden in the vehicle. The template holds the display flags, the animation states of
// the seated soldier and how far it may turn and look.
#include "core/RefCounted.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ISeatObject.h"
#include "world/template/Bundle.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

#include <iosfwd>
#include <string>

namespace quor::tal2::world {

class SeatObject;

class SeatObjectTemplate : public TemplateKind<SeatObjectTemplate, SeatObject, CID_SeatObjectTemplate,
                               RefCountedExtends<BundleTemplate, ISeatObjectTemplate>> {
public:
    // The bundle's lines, one seatFlags line per set bit, the animation names, then every multiplier
    // that differs from its default.
    bool makeScript(io::IStream* stream) override;

    void setSeatFlags(int flags) override { mSeatFlags |= flags; }
    int getSeatFlags() override { return mSeatFlags; }
    float getLeftAngleMultiplier() override { return mLeftAngleMultiplier; }
    float getRightAngleMultiplier() override { return mRightAngleMultiplier; }
    float getHeadMaxAngleMultiplier() override { return mHeadMaxAngleMultiplier; }
    float getUpAngleMultiplier() override { return mUpAngleMultiplier; }
    float getDownAngleMultiplier() override { return mDownAngleMultiplier; }

    int mSeatFlags = 0;
    // Empty: the soldier's own state.
    std::string mSeatAnimationUpperBody;
    std::string mSeatAnimationLowerBody;
    float mLeftAngleMultiplier = 0.6f;
    float mRightAngleMultiplier = 0.6f;
    float mHeadMaxAngleMultiplier = 0.6f;
    float mUpAngleMultiplier = 0.4f;
    float mDownAngleMultiplier = 0.4f;

protected:
    ~SeatObjectTemplate() override = default;
};

// The c_Seat word of a value that is exactly one flag with a word; nothing otherwise.
std::ostream& operator<<(std::ostream& out, ISeatObjectTemplate::SeatFlags flag);

class SeatObject : public RefCountedExtends<Bundle, ISeatObject> {
public:
    explicit SeatObject(const SeatObjectTemplate* objectTemplate) : RefCountedExtends(objectTemplate) {}

    // The object the player controls becomes a child in the seat's frame; a soldier takes the posture.
    void enter(IPlayer* player) override;
    // The seated object leaves the seat's children and loses flag 0x1; it stays remembered.
    void exit() override;
    int getSeatFlags() override;

    IObject* getSeatedObject() const { return mSeatedObject; }

private:
    IObject* mSeatedObject = nullptr;  // no reference
};

}  // namespace quor::tal2::world
