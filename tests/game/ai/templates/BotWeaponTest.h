#pragma once
// Bot weapons on the game-object world: the guns of the firearm tests, each given the bot weapon its
// weapon template makes as its component (as an AI level does), the bots' clock, and an environment whose
// geometry is every object's first.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/game/firearms/FireArmsTest.h"

#include "game/ai/templates/WeaponFireArm.h"
#include "game/ai/templates/WeaponTemplateRegistry.h"

namespace tarvos::test {

class BotWeaponTest : public FireArmsTest {
protected:
    BotWeaponTest() { registry->create("gun"); }

    quor::gw::ai::WeaponTemplateImpl* gunTemplate() { return registry->getTemplate("gun"); }
    // A gun whose component is a Real bot weapon of the template, initialised as the object would.
    FireArms* armedGun(quor::gw::ai::WeaponTemplateImpl* weaponTemplate = nullptr) {
        FireArms* w = weapon();
        SmartPtr<quor::gw::ai::IWeapon> bot((weaponTemplate ? weaponTemplate : gunTemplate())->createWeapon(true, w));
        w->setComponent(quor::gw::ai::IID_IWeapon, bot);
        if (bot)
            bot->init();
        return w;
    }
    static quor::gw::ai::WeaponFireArm* botWeapon(IObject* object) {
        return dynamic_cast<quor::gw::ai::WeaponFireArm*>(static_cast<quor::gw::ai::IWeapon*>(
            object->queryComponent(quor::gw::ai::IID_IWeapon, quor::gw::ai::IID_IWeapon)));
    }

    SmartPtr<quor::gw::ai::WeaponTemplateRegistry> registry{new quor::gw::ai::WeaponTemplateRegistry()};
    ScopedSlot<quor::gw::ai::WeaponTemplateManager*> registrySlot{quor::gw::ai::weaponTemplateManager, registry.get()};
    FakeAITimer clock;
    ScopedSlot<quor::gw::ai::IAITimer*> clockSlot{quor::gw::ai::aiTimer, &clock};
    // Its geometry is every object's first.
    FakeAIEnvironment environment;
    ScopedSlot<quor::gw::ai::IAIEnvironment*> environmentSlot{quor::gw::ai::aiEnvironment, &environment};
};

}  // namespace tarvos::test
