// The damage a bot's shot did, counted against what it fired at the same target: the projectile's object
// template names the weapon's AI template, whose strength against the struck object's type counts.
#include "game/ai/api/AITemplates.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/game/ai/bot/TrackerWorld.h"
#include "world/template/ObjectTemplateManager.h"
#include "world/template/SimpleObjectTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarvos::test {

using namespace tracker;

namespace damage {

// Builds a shot out of fakes, calls the collision handler's handleProjectileDamage and looks at
// what the bot remembers about its target. The template id leads to a weapon's strengths, the
// attacker id to a player, the vehicle and the bot driving it, and the damaged object to its AI
// part and the bot's entry for it. The first test keeps this chain whole and varies type, inputs
// and earlier counts. The second breaks one link at a time and expects no count.
constexpr int kShotTemplate = 12;

// Knows only the projectile's template, under its id.
struct ShotTemplates : quor::tal2::world::ObjectTemplateManager {
    using ObjectTemplateManager::getTemplate;
    // Any id but 12 gives null, so the case with template 99 finds nothing.
    quor::tal2::world::IObjectTemplate* getTemplate(unsigned int id) override {
        return id == kShotTemplate ? shot.get() : nullptr;
    }
    quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate> shot{new quor::tal2::world::SimpleObjectTemplate()};
};

struct NamedWeapons : UsedFilesOf<WeaponTemplateManager> {
    // The one known name is "rifle", so "sling" gives null. The fixture sets the pointer, which is
    // null until then.
    WeaponTemplate* getTemplate(const std::string& name) override { return name == "rifle" ? weapon : nullptr; }
    WeaponTemplate* weapon = nullptr;
};

// An AI object with the parts the test names.
struct PartedObject : FakeSightObject {
    // One bit for each flag: with parts at 1u << AIOFPhysical just that part is reported, and with
    // 0 none is.
    bool hasPlugIn(AIObjectFlags flag) override { return (parts & (1u << flag)) != 0; }
    unsigned int parts = 0;
};

}  // namespace damage

using namespace damage;

// The shooter's vehicle is armed and driven by its bot; the damaged object of team 2 is known to the bot's
// side with a physical view of the case's strength type and is the bot's spotted object.
class AICollisionHandlerDamageTest : public AICollisionHandlerTest {
protected:
    // The target has to be placed before allInPlace runs, because the bot's entry is filed under
    // the handle that place returns.
    AICollisionHandlerDamageTest() {
        weapons->weapon = &weaponTemplate;
        // Each type gets its own power of two, so the amount added tells which type was counted:
        // type 2 adds 4, type 5 adds 32.
        for (int i = 0; i < 6; ++i)
            weaponTemplate.strengths[i] = 1 << i;
        shooter.setVehicle(armed.get());
        players->addPlayer(&shooter);
        target->handle = place(Pos3(0.0f, 0.0f, 30.0f), -1.0f, 2);
        allInPlace();
    }
    // Takes the part off the body while both still exist.
    ~AICollisionHandlerDamageTest() override { damaged.setComponent(IID_IAIObject, nullptr); }

    // Every piece the count needs; the first slot's inputs.
    void allInPlace() {
        templates->shot->settings().aiTemplate = "rifle";
        armed->parts = 1u << AIOFArmament;
        manager.drivers[armed.get()] = &own;
        own.deactivated = false;
        target->parts = 1u << AIOFPhysical;
        damaged.setComponent(IID_IAIObject, target.get());
        // A fresh entry also drops the fired and hit strengths of the case before, so a test sets
        // what was fired after this call.
        own.spotted[target->handle] = Bot::SpottedObject();
        weaponTemplate.activate = 55;
        weaponTemplate.fire = 8;
    }
    // Adds a view without taking an earlier one away, so a caller that changes the type removes
    // the old view first.
    void typed(int strengthType) {
        record(target->handle).addPlugIn(new FakeTypedPhysicalView(&record(target->handle), strengthType));
    }
    Bot::SpottedObject& memory() { return own.spotted[target->handle]; }
    // The defaults are the hit that counts, with the known template and attacker 20. The 25 points
    // of damage appear in none of the expected counts, which come from the weapon's strength.
    void damage(int templateId = kShotTemplate, int attacker = 20) {
        handler.handleProjectileDamage(&damaged, 25.0f, attacker, templateId, Pos3(0.0f, 0.0f, 30.0f));
    }

    quor::tal2::SmartPtr<ShotTemplates> templates{new ShotTemplates()};
    quor::tal2::SmartPtr<NamedWeapons> weapons{new NamedWeapons()};
    quor::tal2::SmartPtr<FakePlayerManager> players{new FakePlayerManager()};
    quor::tal2::SmartPtr<PartedObject> armed{new PartedObject()};
    quor::tal2::SmartPtr<PartedObject> target{new PartedObject()};
    FakeBotGamePlayer::Body damaged;
    WarnedBot& own = botAt(Pos3(0.0f, 0.0f, 0.0f), 1);

private:
    // The three slots are the last members and so are destroyed first, while the fakes they were
    // given still exist.
    ScopedSlot<quor::tal2::world::IObjectTemplateManager*> mTemplates{quor::tal2::world::objectTemplateManager,
        templates.get()};
    ScopedSlot<WeaponTemplateManager*> mWeapons{weaponTemplateManager, weapons.get()};
    ScopedSlot<quor::tal2::world::IPlayerManager*> mPlayers{quor::tal2::world::playerManager, players.get()};
};

TEST_F(AICollisionHandlerDamageTest, AHitCountsTheStrengthAgainstTheTargetsTypeUnlessItWouldPassWhatWasFired) {
    // Strengths 1, 2, 4, 8, 16, 32 by type; the weapon's inputs pick the slot.
    struct Case {
        const char* name;
        int type, activate, fire, slot;
        float fired, hitBefore, hitAfter;
    };
    // The limit is what was fired in the same slot. With 10 fired and strength 4, a count of 6
    // goes to 10 and is kept, while 7 would go to 11 and stays 7 instead of being cut to 10.
    // Inputs 55 and 8 pick slot 0, 55 and 9 slot 1, 16 and 8 slot 2.
    const Case cases[] = {
        {"infantry, first slot", 0, 55, 8, 0, 10.0f, 0.0f, 1.0f},
        {"reaching what was fired counts", 2, 55, 8, 0, 10.0f, 6.0f, 10.0f},
        {"passing what was fired is not counted at all", 2, 55, 8, 0, 10.0f, 7.0f, 7.0f},
        {"nothing fired yet", 1, 55, 8, 0, 0.0f, 0.0f, 0.0f},
        {"an aircraft: its own strength only", 5, 55, 8, 0, 44.0f, 0.0f, 32.0f},
        {"an unknown type adds nothing", 7, 55, 8, 0, 5.0f, 2.0f, 2.0f},
        {"second fire input", 3, 55, 9, 1, 8.0f, 0.0f, 8.0f},
        {"third menu slot", 4, 16, 8, 2, 16.0f, 0.0f, 16.0f},
    };
    for (const Case& c : cases) {
        // Removes the view of the case before, so that the object has the one type this case
        // names.
        record(target->handle).removePlugIn(IPTPhysical);
        typed(c.type);
        weaponTemplate.activate = c.activate;
        weaponTemplate.fire = c.fire;
        // Empties all slots first, so that anything found in another slot below was put there by
        // this hit.
        memory() = Bot::SpottedObject();
        memory().firedStrength[c.slot] = c.fired;
        memory().hitStrength[c.slot] = c.hitBefore;
        damage();
        EXPECT_EQ(memory().hitStrength[c.slot], c.hitAfter) << c.name;
        // The hit may change its own slot only; the other seven stay at 0.
        for (int other = 0; other < 8; ++other)
            if (other != c.slot) {
                EXPECT_EQ(memory().hitStrength[other], 0.0f) << c.name << " slot " << other;
            }
    }
}

TEST_F(AICollisionHandlerDamageTest, AnyMissingPieceCountsNothing) {
    // Type 0 has strength 1, so a hit that counts would show as 1.
    typed(0);
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        int templateId = kShotTemplate;
        int attacker = 20;
    };
    // Each function takes one piece away from a complete setup. Where it is empty, the case passes
    // a different template or attacker id instead.
    const Case cases[] = {
        {"no projectile template", [] {}, -1},
        {"an unknown template", [] {}, 99},
        {"a template naming no weapon", [this] { templates->shot->settings().aiTemplate = "sling"; }},
        {"an unknown attacker", [] {}, kShotTemplate, 21},
        {"a vehicle without armament", [this] { armed->parts = 0; }},
        {"a vehicle nobody drives", [this] { manager.drivers.clear(); }},
        {"a deactivated bot", [this] { own.deactivated = true; }},
        {"a target without physical part", [this] { target->parts = 0; }},
        {"a target without AI part", [this] { damaged.setComponent(IID_IAIObject, nullptr); }},
        {"a target the bot has not spotted", [this] { own.spotted.erase(target->handle); }},
        {"inputs that pick no slot", [this] { weaponTemplate.activate = 3; }},
    };
    for (const Case& c : cases) {
        allInPlace();
        // Must follow allInPlace, which empties the entry. With nothing fired the count would stay
        // 0 anyway and the case would prove nothing about the missing piece.
        memory().firedStrength[0] = 10.0f;
        c.breakIt();
        damage(c.templateId, c.attacker);
        EXPECT_EQ(memory().hitStrength[0], 0.0f) << c.name;
    }
    // The same steps with nothing broken do count 1, so the zeros above come from the missing
    // pieces.
    allInPlace();
    memory().firedStrength[0] = 10.0f;
    damage();
    EXPECT_EQ(memory().hitStrength[0], 1.0f) << "all in place";
}

}  // namespace tarvos::test
