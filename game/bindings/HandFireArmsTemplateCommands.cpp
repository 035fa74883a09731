// The commands that only hand-held firearm templates answer: the item slot and kind, the deviation settings
// and whether an empty weapon can be selected. Their firearm settings are the firearm template's commands.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/firearms/HandFireArms.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_HandFireArmsTemplate;
using Hand = tal2::world::HandFireArmsTemplate;
using HandSettings = tal2::world::HandFireArmsSettings;
using HandRows = tal2::world::SettingConsole<Hand, CID_HandFireArmsTemplate, tal2::world::handFireArmsSettingRows,
    &Hand::handSettings>;

constexpr auto hand = activeTemplateOf<Hand, CID_HandFireArmsTemplate>;

ConsoleRow onHand(const ConsoleRow& row) { return onActive<Hand, CID_HandFireArmsTemplate>(row); }

}  // namespace

const ConsoleTable& handFireArmsTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        HandRows::row<&HandSettings::itemIndex>(),
        HandRows::row<&HandSettings::itemType>(),
        onHand(method("setTurnDev", on(hand, &Hand::setTurnDev))),
        onHand(method("setSpeedDev", on(hand, &Hand::setSpeedDev))),
        onHand(method("setMiscDev", on(hand, &Hand::setMiscDev))),
        onHand(method("setDevMod", on(hand, &Hand::setDevMod))),
        HandRows::row<&HandSettings::cantSelectWhenNoAmmo>(),
    };
    return table;
}

}  // namespace quor::gw::bindings
