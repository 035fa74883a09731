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
template <class S>
class SettingRows;

struct SeatSettings {
    int seatFlags = 0;
    // Empty: the soldier's own state.
    std::string seatAnimationUpperBody;
    std::string seatAnimationLowerBody;
    float leftAngleMultiplier = 0.6f;
    float rightAngleMultiplier = 0.6f;
    float headMaxAngleMultiplier = 0.6f;
    float upAngleMultiplier = 0.4f;
    float downAngleMultiplier = 0.4f;
};
// In the order of the saved lines.
const SettingRows<SeatSettings>& seatSettingRows();

class SeatObjectTemplate : public TemplateKind<SeatObjectTemplate, SeatObject, CID_SeatObjectTemplate,
                               RefCountedExtends<BundleTemplate, ISeatObjectTemplate>> {
public:
    // The bundle's lines, one seatFlags line per set bit, the animation names, then every multiplier
    // that differs from its default.
    bool makeScript(io::IStream* stream) override;

    const SeatSettings& seatSettings() const { return mSeat; }
    SeatSettings& seatSettings() { return mSeat; }

    void setSeatFlags(int flags) override { mSeat.seatFlags |= flags; }
    int getSeatFlags() override { return mSeat.seatFlags; }
    float getLeftAngleMultiplier() override { return mSeat.leftAngleMultiplier; }
    float getRightAngleMultiplier() override { return mSeat.rightAngleMultiplier; }
    float getHeadMaxAngleMultiplier() override { return mSeat.headMaxAngleMultiplier; }
    float getUpAngleMultiplier() override { return mSeat.upAngleMultiplier; }
    float getDownAngleMultiplier() override { return mSeat.downAngleMultiplier; }

protected:
    ~SeatObjectTemplate() override = default;

private:
    SeatSettings mSeat;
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
