#pragma once
// A soldier with the raise states of its items, plain items of the game-object module made by slot, the
// HUD's weapon element and an AI object on the soldier that counts the changes it hears of.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/game/item/Item.h"

#include <string>

namespace tarvos::test {

class SoldierItemsTest : public SoldierTest {
protected:
    SoldierItemsTest() {
        makeStates({{"Lb_Stand", 0}, {"Ub_StandAim", 0}, {"Lb_Crouch", GWSoldierTemplate::IsCrouching},
            {"Lb_Lie", GWSoldierTemplate::IsLying}, {"Lb_Hidden", GWSoldierTemplate::HideWeapon},
            {"Ub_StandRaiseWeaponrifle", 0}, {"Ub_CrouchRaiseWeaponrifle", 0}, {"Ub_LieRaiseWeaponrifle", 0},
            {"Ub_StandRaiseWeaponpistol", 0}});
        soldierTemplate = makeSoldierTemplate("infantry");
        soldier = makeSoldier(soldierTemplate);
        soldier->setComponent(quor::gw::ai::IID_IAIObject, &ai);
        SoldierSetup(soldier).animationState(0, "Lb_Stand", true);
    }
    // The objects go before the AI object they hold.
    ~SoldierItemsTest() override { manager().deleteAllRegisteredObjects(); }

    // An item of the template (made once, wanting the slot) that the world has.
    Item* item(const std::string& name, int wantedSlot = -1) {
        auto* t = static_cast<ItemTemplate*>(templates().getTemplate(name));
        if (!t)
            t = makeTemplateOf<ItemTemplate>(CID_ItemTemplate, name);
        t->itemSettings().itemIndex = wantedSlot;
        return makeSimpleObject<Item>(t);
    }
    int stateOf(const std::string& name) {
        return quor::anim::AnimationStateMachine::getActiveAnimationStateMachine()->findState(name, true);
    }

    GWSoldierTemplate* soldierTemplate = nullptr;
    GWSoldier* soldier = nullptr;
    FakeAIObject ai;
    FakeHudWeaponElement hud;
    ScopedSlot<quor::gw::IHudWeaponElement*> hudSlot{quor::gw::hudWeaponElement, &hud};
    TeamPlayer player{"rifleman", 9, 2};
};

}  // namespace tarvos::test
