#pragma once
// A bot as the aim, look, weapon and wrapper statements meet it: its current equipment, the objects it
// spotted, its shot record, its input record and interpreter (as the plan bot's), and the vehicle-change
// target, scouting marks and plan lock it was given.
#include "tests/fakes/FakeAIPlan.h"

#include <map>

namespace tarvos::test {

struct FakeAimingBot : FakePlanBot {
    ~FakeAimingBot() override;
    unsigned int getCurrentEquipment() override { return equipment; }
    SpottedObject* getSpottedObjectFromHandle(unsigned int handle) override {
        auto found = spotted.find(handle);
        return found == spotted.end() ? nullptr : &found->second;
    }
    ShotRecord* getShotRecord() override { return withShotRecord ? &shot : nullptr; }
    void setChangeTarget(unsigned int handle) override { changeTarget = handle; }
    void scoutInterrupt() override { ++scoutings; }
    bool getPlanLock() override { return planLock; }
    void setPlanLock(bool on) override { planLock = on; }

    unsigned int equipment = 0;
    std::map<unsigned int, SpottedObject> spotted;
    bool withShotRecord = true;
    ShotRecord shot;
    unsigned int changeTarget = 0xFFFFFFFFu;
    int scoutings = 0;
    bool planLock = false;
};

}  // namespace tarvos::test
