#pragma once
// What the plan's conditions meet of a bot and its surroundings: a bot whose equipment, side, level of
// detail, player, spotted-object memory and path end are the test's and that notes the times of its good
// aims; and an environment whose gravity and blocked lines are the test's, noting the lines it was asked.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"

#include <map>
#include <vector>

namespace tarvos::test {

struct FakeSensingBot : quor::gw::ai::Bot {
    int getBotId() override { return 1; }
    int getPlayerId() override { return 1; }
    int getSide() override { return side; }
    bool isDeactivated() override { return false; }
    quor::gw::ai::AIPlayer* getPlayer() override { return player; }
    quor::gw::ai::BotLodLevel getLodLevel() override { return lod; }
    unsigned int getCurrentEquipment() override { return equipment; }
    SpottedObject* getSpottedObjectFromHandle(unsigned int handle) override {
        auto found = spotted.find(handle);
        return found == spotted.end() ? nullptr : &found->second;
    }
    bool reachedEndOfPath() override { return atEnd; }
    void setHadPrecisionTimeStamp(float time) override { stamps.push_back(time); }

    int side = 1;
    unsigned int equipment = 0;
    quor::gw::ai::AIPlayer* player = nullptr;
    quor::gw::ai::BotLodLevel lod = quor::gw::ai::BLLFull;
    bool atEnd = false;
    std::map<unsigned int, SpottedObject> spotted;
    std::vector<float> stamps;
};

// It fills the environment slot while it lives.
struct FakeLineEnvironment : quor::gw::ai::IAIEnvironment {
    struct Line {
        Pos3 from, to;
        AIObjects ignore;
        bool spheres;
        float sphereParameter;
        bool seeThrough;
    };
    FakeLineEnvironment() { quor::gw::ai::aiEnvironment = this; }
    ~FakeLineEnvironment() override { quor::gw::ai::aiEnvironment = nullptr; }
    bool collideLineWithWorld(const Pos3& from, const Pos3& to, const AIObjects& ignore, bool spheres,
        float sphereParameter, bool seeThrough) override {
        lines.push_back({from, to, ignore, spheres, sphereParameter, seeThrough});
        return blocked;
    }
    float getGravity() override { return gravity; }
    bool blocked = false;
    float gravity = 0.0f;
    std::vector<Line> lines;
};

}  // namespace tarvos::test
