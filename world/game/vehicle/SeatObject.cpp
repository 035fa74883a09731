/*
 * Puts the object a player controls into a seat, takes it out again, and writes a seat's settings
 * as script lines. enter makes that object a child of the seat and, if it is a soldier, hands it
 * the template's flags and animation names; exit undoes the link through the pointer enter stored.
 * The settings live in the template, so seats of one template share them. makeScript writes them
 * through the table of seatSettingRows, after the bundle's own lines.
 */
#include "world/game/vehicle/SeatObject.h"

#include "core/Debug.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierSeat.h"
#include "world/api/ObjectKindCast.h"
#include "world/object/ObjectPools.h"
#include "world/template/SettingRows.h"

#include <ostream>

namespace quor::tal2::world {

static_assert(sizeof(SeatObject) <= kObjectBlockSize, "a seat must fit a block of the object pool");

namespace {

using Flags = ISeatObjectTemplate::SeatFlags;

// The bits a soldier's seat posture takes; the outside bit only tells the seat's place.
constexpr int kPostureBits =
    Flags::ShowHalfBodySoldier | Flags::ShowFullBodySoldier | Flags::ShowHeadOfSoldier | Flags::ShowStandingSoldier;

// One line per set bit, low bits first; a bit without a word as its number, so no bit is lost.
void addSeatFlagLines(ScriptLines& lines, const SeatSettings& s, const SeatSettings&) {
    // The bit is unsigned so that shifting out the top one gives 0 and ends the loop. A value of 5
    // gives two lines, for 1 and for 4; as setSeatFlags ORs its argument in, passing it both
    // builds 5 again.
    for (unsigned int bit = 1; bit != 0; bit <<= 1) {
        if (!(static_cast<unsigned int>(s.seatFlags) & bit))
            continue;
        const int value = static_cast<int>(bit);
        // ShowStandingSoldier has to stay the highest flag with a word: one added above it would
        // be written as a number.
        if (bit <= Flags::ShowStandingSoldier)
            lines.add("seatFlags", static_cast<Flags>(value));
        else
            lines.add("seatFlags", value);
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, ISeatObjectTemplate::SeatFlags flag) {
    switch (flag) {
    case Flags::ShowHalfBodySoldier:
        return out << "c_SeatShowHalfBodySoldier";
    case Flags::ShowFullBodySoldier:
        return out << "c_SeatShowFullBodySoldier";
    case Flags::ShowHeadOfSoldier:
        return out << "c_SeatShowHeadOfSoldier";
    case Flags::IsOutside:
        return out << "c_SeatIsOutside";
    case Flags::ShowStandingSoldier:
        return out << "c_SeatShowStandingSoldier";
    }
    return out;
}

const SettingRows<SeatSettings>& seatSettingRows() {
    using S = SeatSettings;
    static const SettingRows<S> rows{
        savedRow<&S::seatFlags>("seatFlags").writtenBy<addSeatFlagLines>(),
        row<&S::seatAnimationUpperBody>("seatAnimationUpperBody"),
        row<&S::seatAnimationLowerBody>("seatAnimationLowerBody"),
        row<&S::leftAngleMultiplier>("leftAngleMultiplier"),
        row<&S::rightAngleMultiplier>("rightAngleMultiplier"),
        row<&S::headMaxAngleMultiplier>("headMaxAngleMultiplier"),
        row<&S::upAngleMultiplier>("upAngleMultiplier"),
        row<&S::downAngleMultiplier>("downAngleMultiplier"),
    };
    return rows;
}

bool SeatObjectTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    seatSettingRows().write(lines, mSeat);
    return lines.writeTo(stream);
}

void SeatObject::enter(IPlayer* player) {
    IObject* seated = player ? player->getVehicle() : nullptr;
    auto* child = getCompositeObject(seated);
    if (!child)
        return;
    // The vehicle itself (or the seat) cannot sit in its own seat: the tree would close into a loop.
    for (IObject* above = this; above; above = above->getParent()) {
        // This check comes before anything is stored, so a refusal leaves mSeatedObject and the
        // seat's children as they were.
        if (above == seated) {
            debugError() << "SeatObject::enter: " << getName() << " cannot seat an object it belongs to";
            return;
        }
    }
    mSeatedObject = seated;
    addChild(child);
    // The identity drops whatever offset the object had and puts its origin on the seat's.
    Mat4 identity;
    identity.setIdentity();
    child->setRelativeTransformation(identity);
    if (ISoldierSeat* soldier = objectOfKind<ISoldierSeat>(seated, CID_GWSoldierTemplate)) {
        const auto* t = static_cast<const SeatObjectTemplate*>(mTemplate.get());
        // The outside bit alone is no posture and gives 0; with a posture bit set the whole value
        // goes through, outside bit included.
        const int flags = t->seatSettings().seatFlags & kPostureBits ? t->seatSettings().seatFlags : 0;
        soldier->setUseSeat(flags, t->seatSettings().seatAnimationUpperBody, t->seatSettings().seatAnimationLowerBody);
    }
}

void SeatObject::exit() {
    auto* child = getCompositeObject(mSeatedObject);
    if (!child)
        return;
    removeChild(child);
    child->updateFlags(0, OFIsDisabled);
}

// Gives the template's value unfiltered, so an outside bit alone shows here although enter hands
// the soldier 0.
int SeatObject::getSeatFlags() {
    const auto* t = static_cast<const SeatObjectTemplate*>(mTemplate.get());
    return t ? t->seatSettings().seatFlags : 0;
}

}  // namespace quor::tal2::world
