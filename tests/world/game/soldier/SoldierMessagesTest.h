#pragma once
// A soldier with the support items of his template ("ExpPack", "Detonator", "MedPack", "RepairPack") as
// hand weapons that log the messages passed on to them, and the states the messages, packs and speech
// reach.
#include "tests/fakes/CallLog.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/game/firearms/HandFireArms.h"
#include "world/object/ObjectSearch.h"

#include <string>

namespace tarvos::test {

// Logs "<template> <message>" for each message it is given, and does nothing else with it, and
// "<template> state <name>" for each state set by name.
class LoggingHandGun : public HandFireArms {
public:
    LoggingHandGun(const HandFireArmsTemplate* t, CallLog& log) : HandFireArms(t), log(log) {}
    void handleMessage(TemplateMessage message, IPlayer*) override {
        log.push_back(templateNameOf(this) + " " + std::to_string(static_cast<int>(message)));
    }
    void setAnimationState(const std::string& name) override { log.push_back(templateNameOf(this) + " state " + name); }
    using HandFireArms::setAnimationState;
    CallLog& log;
};

class SoldierMessagesTest : public SoldierTest {
protected:
    SoldierMessagesTest() {
        std::vector<std::pair<std::string, unsigned int>> states{{"Lb_Stand", 0}, {"Ub_StandAim", 0},
            {"Lb_Crouch", GWSoldierTemplate::IsCrouching}, {"Lb_Lie", GWSoldierTemplate::IsLying},
            {"Lb_Hidden", GWSoldierTemplate::HideWeapon}, {"Lb_ParachuteFall", 0}, {"Lb_ParachuteOpen", 0},
            {"Ub_ParachuteOpen", 0}};
        for (const char* name : {"Ub_StandReload", "Ub_LieReload", "Ub_StandEjectClip", "Ub_LieEjectClip"})
            states.emplace_back(name, 0);
        makeStates(states);
        soldierTemplate = makeSoldierTemplate("infantry");
        const char* items[] = {"ExpPackProjectile", "ExpPack", "Detonator", "MedPack", "RepairPack",
            "LandmineProjectile"};
        for (int i = 1; i <= 4; ++i)
            soldierTemplate->itemTemplateIds[i] =
                static_cast<int>(makeTemplateOf<HandFireArmsTemplate>(CID_HandFireArmsTemplate, items[i])->getId());
        soldier = makeSoldier(soldierTemplate);
        stand("Lb_Stand");
    }

    std::string stateName(int layer) const { return SoldierTest::stateName(soldier, layer); }
    void stand(const std::string& lower) { SoldierTest::stand(soldier, lower); }
    // A logging hand weapon of the template (made when missing) in the slot, magazines of ten.
    LoggingHandGun* carry(const std::string& name, int slot, std::vector<int> rounds = {10, 10}) {
        auto* t = static_cast<HandFireArmsTemplate*>(templates().getTemplate(name));
        if (!t)
            t = makeTemplateOf<HandFireArmsTemplate>(CID_HandFireArmsTemplate, name);
        t->fireArmsSettings().numOfMag = static_cast<int>(rounds.size());
        t->fireArmsSettings().magSize = 10;
        auto* gun = new LoggingHandGun(t, log);
        gun->init();
        gun->mMags = std::move(rounds);
        EXPECT_TRUE(soldier->addItem(gun, slot));
        return gun;
    }
    // The gun ready to fire: no shot, reload, ejection or raise under way.
    static void ready(LoggingHandGun* gun) {
        gun->mTimeToFireFinished = gun->mTimeToReloadFinished = gun->mTimeToEjectClipFinished = 0.0f;
        gun->mDisabled = false;
    }
    // The slot's item into the hand, without the raise.
    void hold(int slot) { SoldierSetup(soldier).activeItemIndex(slot); }

    CallLog log;
    GWSoldierTemplate* soldierTemplate = nullptr;
    GWSoldier* soldier = nullptr;
};

}  // namespace tarvos::test
