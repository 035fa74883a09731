// The commands of seat templates: the display flags, the seated soldier's animation states and the
// multipliers of its turning and looking ranges.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/vehicle/SeatObject.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_SeatObjectTemplate;
using Seat = tal2::world::SeatObjectTemplate;

using SeatSettings = tal2::world::SeatSettings;
using SeatRows =
    tal2::world::SettingConsole<Seat, CID_SeatObjectTemplate, tal2::world::seatSettingRows, &Seat::seatSettings>;

Seat* seat() { return activeTemplateOf<Seat, CID_SeatObjectTemplate>(); }

}  // namespace

const ConsoleTable& seatTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        // Each value adds its bits.
        onActive<Seat, CID_SeatObjectTemplate>(property(SeatRows::nameOf<&SeatSettings::seatFlags>(),
            on(seat, &Seat::getSeatFlags), on(seat, &Seat::setSeatFlags))),
        SeatRows::row<&SeatSettings::seatAnimationUpperBody>(),
        SeatRows::row<&SeatSettings::seatAnimationLowerBody>(),
        SeatRows::row<&SeatSettings::leftAngleMultiplier>(),
        SeatRows::row<&SeatSettings::rightAngleMultiplier>(),
        SeatRows::row<&SeatSettings::headMaxAngleMultiplier>(),
        SeatRows::row<&SeatSettings::upAngleMultiplier>(),
        SeatRows::row<&SeatSettings::downAngleMultiplier>(),
    };
    return table;
}

}  // namespace quor::gw::bindings
