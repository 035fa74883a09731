// The commands that only hand-held firearm templates answer: the item slot and kind, the deviation settings
// and whether an empty weapon can be selected. Their firearm settings are the firearm template's commands.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/firearms/HandFireArms.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_HandFireArmsTemplate;
using Hand = tal2::world::HandFireArmsTemplate;

constexpr auto hand = activeTemplateOf<Hand, CID_HandFireArmsTemplate>;

ConsoleRow onHand(const ConsoleRow& row) { return onActive<Hand, CID_HandFireArmsTemplate>(row); }

}  // namespace

const ConsoleTable& handFireArmsTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onHand(property("itemIndex", on(hand, &Hand::getItemIndex), on(hand, &Hand::setItemIndex))),
        onHand(property("itemType", on(hand, &Hand::getItemType), on(hand, &Hand::setItemType))),
        onHand(method("setTurnDev", on(hand, &Hand::setTurnDev))),
        onHand(method("setSpeedDev", on(hand, &Hand::setSpeedDev))),
        onHand(method("setMiscDev", on(hand, &Hand::setMiscDev))),
        onHand(method("setDevMod", on(hand, &Hand::setDevMod))),
        onHand(property("cantSelectWhenNoAmmo", on(hand, &Hand::getCantSelectWhenNoAmmo),
            on(hand, &Hand::setCantSelectWhenNoAmmo))),
    };
    return table;
}

}  // namespace quor::gw::bindings
