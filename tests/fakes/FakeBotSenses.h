#pragma once
// What the plan's conditions meet of a bot and its surroundings: a bot whose equipment, side, level of
// detail, player, spotted-object memory and path end are the test's and that notes the times of its good
// aims; and an environment whose gravity and blocked lines are the test's, noting the lines it was asked.
// For the bots' own senses: an AI object whose handle, side, place, world object and secondary objects are the
// test's; an environment that hands out the test's objects in view (through the bot's filter), blocks the
// lines the test's rule blocks and picks sense points from the test's list; a bot manager that knows the
// test's bots by table index, player id and vehicle; and a debug renderer that records its lines.
#include "core/RefCounted.h"
#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IBotManager.h"

#include <functional>
#include <map>
#include <vector>

namespace tarvos::test {

struct FakeSensingBot : quor::gw::ai::Bot {
    ~FakeSensingBot() override;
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
    FakeLineEnvironment();
    ~FakeLineEnvironment() override;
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

// Known to every side under one handle.
struct FakeSightObject : quor::tal2::RefCounted<quor::gw::ai::IAIObject> {
    ~FakeSightObject() override;
    void init() override {}
    quor::tal2::world::IObject* getObject() const override { return world; }
    const quor::tal2::Pos3& getPosition() override { return position; }
    int getSide() override { return side; }
    unsigned int getInformation(int) override { return handle; }
    bool isPrimary() override { return primary == nullptr; }
    quor::gw::ai::IAIObject* getPrimaryObject() override { return primary; }
    quor::gw::ai::IAIObject* getFirstSecondaryObject(int& cursor) override {
        cursor = 0;
        return getSecondaryObject(cursor);
    }
    quor::gw::ai::IAIObject* getSecondaryObject(int& cursor) override {
        return cursor < int(secondaries.size()) ? secondaries[std::size_t(cursor++)] : nullptr;
    }
    quor::gw::ai::IAIObjectUnit* getUnitPlugIn() override { return unit; }
    unsigned int handle = 0xFFFFFFFFu;
    int side = 2;
    quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};
    quor::tal2::world::IObject* world = nullptr;
    quor::gw::ai::IAIObject* primary = nullptr;
    std::vector<quor::gw::ai::IAIObject*> secondaries;
    quor::gw::ai::IAIObjectUnit* unit = nullptr;
};

// It fills the environment slot while it lives.
struct FakeSightEnvironment : quor::gw::ai::IAIEnvironment {
    struct Ray {
        Pos3 from, to;
        AIObjects ignore;
        bool lowDetail;
        float sphereParameter;
    };
    FakeSightEnvironment();
    ~FakeSightEnvironment() override;
    void getWorldFrustumObjects(AIObjects& out, const Frustum&, quor::gw::ai::AIObjectPredicate* filter) override {
        ++gatherings;
        for (quor::gw::ai::IAIObject* object : inView)
            if (!filter || filter->predicate(object))
                out.push_back(object);
    }
    bool collideLineWithWorld(const Pos3& from, const Pos3& to, const AIObjects& ignore, bool lowDetail,
        float sphereParameter, bool) override {
        rays.push_back({from, to, ignore, lowDetail, sphereParameter});
        return blocked(to);
    }
    void pickRandomSensePosition(Pos3& out, Vec3& local, const Pos3&, quor::gw::ai::IAIObject* object) override {
        local = nextPoint();
        out = Pos3(Vec3(object->getPosition()) + local);
    }
    bool pickSoldierRandomSensePosition(Pos3& out, Vec3& local, quor::gw::ai::IAIObject* object,
        unsigned int& index) override {
        if (!soldierBodyPoints)
            return false;
        local = nextPoint();
        index = 5;
        out = Pos3(Vec3(object->getPosition()) + local);
        return true;
    }
    bool getSoldierSensePosition(Pos3& out, Vec3& local, quor::gw::ai::IAIObject* object, unsigned int) override {
        local = Vec3(0.0f, 1.0f, 0.0f);
        out = Pos3(Vec3(object->getPosition()) + local);
        return true;
    }
    Vec3 nextPoint() { return Vec3(0.0f, 0.5f + 0.1f * float(picks++), 0.0f); }
    std::vector<quor::gw::ai::IAIObject*> inView;
    std::function<bool(const Pos3&)> blocked = [](const Pos3&) { return false; };
    std::vector<Ray> rays;
    int gatherings = 0;
    int picks = 0;
    // A soldier without body points: the soldier's pick fails.
    bool soldierBodyPoints = true;
};

// The bots by table index, by player id and by the AI object each drives.
struct FakeSensesBotManager : quor::gw::ai::IBotManager {
    ~FakeSensesBotManager() override;
    int getBotCount() override { return int(bots.size()); }
    quor::gw::ai::Bot* getBot(unsigned int index) override { return index < bots.size() ? bots[index] : nullptr; }
    quor::gw::ai::Bot* getBot(quor::gw::ai::IAIObject* object) override {
        auto found = drivers.find(object);
        return found == drivers.end() ? nullptr : found->second;
    }
    quor::gw::ai::Bot* getBotFromPlayerId(int id) override {
        for (quor::gw::ai::Bot* bot : bots)
            if (bot->getPlayerId() == id)
                return bot;
        return nullptr;
    }
    bool getRenderBotSensing() override { return renderSensing; }
    std::vector<quor::gw::ai::Bot*> bots;
    std::map<quor::gw::ai::IAIObject*, quor::gw::ai::Bot*> drivers;
    bool renderSensing = false;
};

struct RecordingDebugRenderer : quor::gw::ai::IAIDebugRenderer {
    ~RecordingDebugRenderer() override;
    struct Line {
        quor::tal2::Vec3 from, to;
        unsigned int colour;
        float lifetime;
    };
    void renderLine(const quor::tal2::Vec3& from, const quor::tal2::Vec3& to, unsigned int colour,
        float life) override {
        lines.push_back({from, to, colour, life});
    }
    void renderSphereOutline(const quor::tal2::Vec3&, float, unsigned int, float) override {}
    void renderAreaLineStrip(const std::list<quor::tal2::Pos3>&, unsigned int, float, float) override {}
    void renderText(const quor::tal2::Vec3&, const std::string&, unsigned int, float) override {}
    void reset() override {}
    std::vector<Line> lines;
};

}  // namespace tarvos::test
