// The commands of seat templates: the display flags, the seated soldier's animation states and the
// multipliers of its turning and looking ranges.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/vehicle/SeatObject.h"
#include "world/template/BaseTemplateCommands.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_SeatObjectTemplate;
using Seat = tal2::world::SeatObjectTemplate;

Seat* seat() { return activeTemplateOf<Seat, CID_SeatObjectTemplate>(); }
template <auto Field>
ConsoleRow seatField(const char* name) {
    return tal2::world::templateField<Seat, CID_SeatObjectTemplate, Field>(name);
}

}  // namespace

const ConsoleTable& seatTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<Seat, CID_SeatObjectTemplate>(
            property("seatFlags", on(seat, &Seat::getSeatFlags), on(seat, &Seat::setSeatFlags))),
        seatField<&Seat::mSeatAnimationUpperBody>("seatAnimationUpperBody"),
        seatField<&Seat::mSeatAnimationLowerBody>("seatAnimationLowerBody"),
        seatField<&Seat::mLeftAngleMultiplier>("leftAngleMultiplier"),
        seatField<&Seat::mRightAngleMultiplier>("rightAngleMultiplier"),
        seatField<&Seat::mHeadMaxAngleMultiplier>("headMaxAngleMultiplier"),
        seatField<&Seat::mUpAngleMultiplier>("upAngleMultiplier"),
        seatField<&Seat::mDownAngleMultiplier>("downAngleMultiplier"),
    };
    return table;
}

}  // namespace quor::gw::bindings
