#pragma once
// What the take-cover and scout behaviours meet around a bot: a bot that also tells the enemies it hears,
// the enemies that fired at it, its unwatched sensing quads, its scouting mark, its attention and its
// order's objects as the test sets them; an environment with the bot's incoming fire, its cover objects, a
// line test the test answers and a geometry per world object; path finding whose passable points the test
// decides; cover and mobile templates with a cover value, portals and turnability; strategic objects with a
// type, status, place and children; and the reading of what a take-cover generator holds for a bot.
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/generator/BBPTakeCover.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/fakes/FakeStrategicAI.h"

#include <functional>
#include <list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

struct FakeThreatBot : FakePlanningBot {
    ~FakeThreatBot() override;
    // The spotted records in handle order.
    std::vector<quor::gw::ai::SpottedRecord> getSpottedEnemyObjects() override {
        std::vector<quor::gw::ai::SpottedRecord> records;
        for (const auto& [handle, record] : spotted)
            records.push_back({handle, record.position, false});
        return records;
    }
    std::list<SoundEmittingObject*>& getSoundEmittingEnemyObjects() override {
        heardList.clear();
        for (SoundEmittingObject& sound : heard)
            heardList.push_back(&sound);
        return heardList;
    }
    std::vector<std::pair<unsigned int, quor::gw::ai::FireObject*>> getAttackers() override { return attackers; }
    float getSensingQuadInertia(int quad) override { return quad >= 0 && quad < 8 ? inertia[quad] : 0.0f; }
    void resetSensingQuadInertia(int quad) override {
        quadResets.push_back(quad);
        if (quad >= 0 && quad < 8)
            inertia[quad] = 0.0f;
    }
    bool getIsScouting() override { return scouting; }
    float getInvAttention() override { return invAttention; }
    void setInvAttention(float value) override { invAttention = value; }
    std::list<unsigned int>& getOrderList(unsigned char behaviour) override {
        orderedList.clear();
        if (behaviour == orderedBehaviour)
            orderedList.assign(orderList.begin(), orderList.end());
        return orderedList;
    }
    bool isOrderedObject(unsigned int handle, quor::gw::ai::BotBehaviour* behaviour) override {
        if (!takingOrders || !behaviour || behaviour->getBehaviourId() != orderedBehaviour)
            return false;
        for (unsigned int ordered : orderList)
            if (ordered == handle)
                return true;
        return false;
    }
    quor::gw::ai::BotLodLevel getLodLevel() override { return lod; }

    std::vector<SoundEmittingObject> heard;
    std::list<SoundEmittingObject*> heardList;
    std::list<unsigned int> orderedList;
    std::vector<std::pair<unsigned int, quor::gw::ai::FireObject*>> attackers;
    float inertia[8] = {};
    std::vector<int> quadResets;
    bool scouting = false;
    float invAttention = 1.0f;
    std::vector<unsigned int> orderList;
    quor::gw::ai::BotLodLevel lod = quor::gw::ai::BLLFull;
};

// The bot's incoming fire and cover objects (every bot's), the line test's answer with the lines asked, and
// the geometry of each world object the test gives one.
struct FakeCoverEnvironment : FakeAIEnvironment {
    ~FakeCoverEnvironment() override;
    std::list<quor::gw::ai::FireObject*>* getIncommingFire(quor::gw::ai::Bot*) override { return &incoming; }
    void getCover(quor::gw::ai::Bot*, std::vector<unsigned int>& out) override {
        out.insert(out.end(), covers.begin(), covers.end());
    }
    bool collideLineWithWorld(const quor::tal2::Pos3& from, const quor::tal2::Pos3& to, const AIObjects& ignore,
        bool spheres, float, bool) override {
        lines.push_back({from, to, ignore, spheres});
        return blocked;
    }
    quor::tal2::geom::IGeometry* getFirstGeometry(quor::tal2::world::IObject* object) override {
        auto found = geometries.find(object);
        return found == geometries.end() ? nullptr : found->second;
    }
    struct Line {
        quor::tal2::Pos3 from, to;
        AIObjects ignored;
        bool spheres;
    };
    std::list<quor::gw::ai::FireObject*> incoming;
    std::vector<unsigned int> covers;
    bool blocked = false;
    std::vector<Line> lines;
    std::map<quor::tal2::world::IObject*, quor::tal2::geom::IGeometry*> geometries;
};

// Passable points as the test's rule gives them (every start point by default); the traces asked, in order.
struct FakeValidPointPathfinding : FakeAIPathfinding {
    using Rule = std::function<bool(const Pos2& from, const Pos2& to, Pos2& valid)>;
    ~FakeValidPointPathfinding() override;
    bool traceValidPoint(int vehicle, const Pos2& from, const Pos2& to, Pos2& valid) override {
        validTraces.push_back({vehicle, from, to});
        return rule(from, to, valid);
    }
    Rule rule = [](const Pos2& from, const Pos2&, Pos2& valid) {
        valid = from;
        return true;
    };
    std::vector<Trace> validTraces;
};

// A cover template with a value and portals (centre and normal in the object's frame).
struct FakeValuedCoverTemplate : FakeCoverTemplate {
    virtual ~FakeValuedCoverTemplate();
    float getCoverValue() const override { return value; }
    quor::tal2::Vec3 getPortalNormal(unsigned int p) const override {
        return p < normals.size() ? normals[p] : quor::tal2::Vec3(0.0f, 0.0f, 0.0f);
    }
    quor::tal2::Vec3 getPortalCenter(unsigned int p) const override {
        return p < centres.size() ? centres[p] : quor::tal2::Vec3(0.0f, 0.0f, 0.0f);
    }
    float value = 1.0f;
    std::vector<quor::tal2::Vec3> centres, normals;
};

struct FakeRangedWeaponTemplate : FakeBotWeaponTemplate {
    virtual ~FakeRangedWeaponTemplate();
    float getMaxRange() const override { return maxRange; }
    float maxRange = 0.0f;
};

// A camera that turns within the test's limits (radians: x yaw, y pitch).
struct FakeLimitedControlInfoTemplate : FakeControlInfoTemplate {
    virtual ~FakeLimitedControlInfoTemplate();
    quor::tal2::Vec3 getCameraRelativeMinRotation() const override { return low; }
    quor::tal2::Vec3 getCameraRelativeMaxRotation() const override { return high; }
    quor::tal2::Vec3 low{-quor::gw::ai::kCameraHalfTurn, -quor::gw::ai::kCameraHalfTurn,
        -quor::gw::ai::kCameraHalfTurn};
    quor::tal2::Vec3 high{quor::gw::ai::kCameraHalfTurn, quor::gw::ai::kCameraHalfTurn, quor::gw::ai::kCameraHalfTurn};
};

struct FakeTurnableMobileTemplate : FakeMobileTemplate {
    virtual ~FakeTurnableMobileTemplate();
    bool getIsTurnable() const override { return turnable; }
    bool turnable = false;
};

// A strategic object of the test's type, status per side, place and children.
struct FakeStrategicPlace : FakeStrategicObject {
    virtual ~FakeStrategicPlace();
    int getType() override { return type; }
    int getStatus(int side) override { return side >= 0 && side < 3 ? status[side] : 3; }
    quor::tal2::Pos2 getPosition(int) override { return position; }
    std::vector<quor::gw::ai::IAIStrategicObject*> getChildren() override { return children; }
    quor::tal2::Pos2 getTopLeftCorner() override { return corner; }
    int type = 0;
    int status[3] = {3, 3, 3};
    quor::tal2::Pos2 position{0.0f, 0.0f};
    quor::tal2::Pos2 corner{0.0f, 0.0f};
    std::vector<quor::gw::ai::IAIStrategicObject*> children;
};

inline std::string describe(const quor::tal2::Pos3& p) {
    std::ostringstream out;
    out << "(" << p.x << " " << p.y << " " << p.z << ")";
    return out.str();
}

// What a take-cover generator holds for the bot, as "init position <threat> <hiding point> <cover>" or
// "init object <threat handle> <hiding point> <cover>".
inline std::string givenTo(quor::gw::ai::BBPTakeCover& generator, quor::gw::ai::Bot* bot) {
    const std::string hiding =
        describe(generator.getApproachPosition(bot)) + " " + std::to_string(generator.getCoverObject(bot));
    return generator.isThreatObject(bot)
               ? "init object " + std::to_string(generator.getThreatObject(bot)) + " " + hiding
               : "init position " + describe(generator.getThreatPosition(bot)) + " " + hiding;
}

}  // namespace tarvos::test
