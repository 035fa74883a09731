#pragma once
// The bot world with bodies the bot and its obstacles can have: a record with a physical view (sphere
// offset, smallest radius, ground sub-spheres) and a mobile view (speeds, last valid place) the test sets,
// an AI object of the test's (primary or a part of another, spawner, pose, types, unit of an AI vehicle
// type) over a world object of its own, and path finding over the small scripted map.
#include "game/ai/world/IPIMobile.h"
#include "tests/fakes/FakeBotPathfinding.h"
#include "tests/game/ai/bot/BotWorld.h"

#include <deque>
#include <list>
#include <map>
#include <memory>

namespace tarvos::test {

class BodyPhysicalView final : public quor::gw::ai::IPIPhysical {
public:
    explicit BodyPhysicalView(quor::gw::ai::Information* record) : IPIPhysical(record, nullptr) {}
    float getHealth() override { return 1.0f; }
    float getMod() override { return 0.0f; }
    bool isTouchingLand(quor::tal2::Vec3&) override { return true; }
    float getRadius() override { return radius; }
    quor::tal2::Vec3 getSphereLocalOffset() override { return offset; }
    float getSmallestRadius() override { return smallest; }
    float getSubSpheres2d(std::list<quor::tal2::Pos2>& points) override {
        points.insert(points.end(), subCentres.begin(), subCentres.end());
        return subRadius;
    }

    float radius = 1.0f, smallest = 0.5f, subRadius = 0.0f;
    quor::tal2::Vec3 offset{0.0f, 0.0f, 0.0f};
    std::list<quor::tal2::Pos2> subCentres;
};

class BodyMobileView final : public quor::gw::ai::IPIMobile {
public:
    explicit BodyMobileView(quor::gw::ai::Information* record) : IPIMobile(record, nullptr) {}
    quor::tal2::Vec3 getSpeed() override { return speed; }
    quor::tal2::Vec3 getRotationalSpeed() override { return turn; }
    bool getValidPosition(quor::tal2::Pos3& out) override {
        if (hasValid)
            out = valid;
        return hasValid;
    }
    void getPositionEstimate(float, quor::tal2::Pos3& out) override { out = valid; }
    unsigned int getSector() override { return 0xFFFFFFFFu; }
    int getLastPassedPortal() override { return -1; }

    quor::tal2::Vec3 speed{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 turn{0.0f, 0.0f, 0.0f};
    bool hasValid = false;
    quor::tal2::Pos3 valid{0.0f, 0.0f, 0.0f};
};

struct BodyUnit final : quor::gw::ai::IAIObjectUnit {
    bool isOccupied() override { return true; }
    void setTimeLastPlayerExited(float) override {}
    int getEquipmentType() const override { return type; }
    int type = -1;
};

struct BodyObject final : quor::tal2::RefCounted<quor::gw::ai::IAIObject> {
    void init() override {}
    quor::tal2::world::IObject* getObject() const override { return world; }
    void setSide(int value) override { side = value; }
    int getSide() override { return side; }
    bool isOfType(quor::gw::ai::InformationType type) override { return (types >> type & 1u) != 0; }
    bool isPrimary() override { return primary == nullptr; }
    quor::gw::ai::IAIObject* getPrimaryObject() override { return primary; }
    unsigned int getInformation(int side) override {
        auto found = handles.find(side);
        return found == handles.end() ? 0xFFFFFFFFu : found->second;
    }
    quor::gw::ai::IAIObjectUnit* getUnitPlugIn() override { return &unit; }
    bool getObjectSpawnerHolding() const override { return spawner != nullptr; }
    quor::gw::ai::IAIObject* getObjectSpawner() const override { return spawner; }
    int getSoldierPose() const override { return pose; }

    quor::tal2::world::IObject* world = nullptr;
    int side = 1;
    unsigned int types = 0;
    quor::gw::ai::IAIObject* primary = nullptr;
    quor::gw::ai::IAIObject* spawner = nullptr;
    std::map<int, unsigned int> handles;
    int pose = 0;
    BodyUnit unit;
};

class BodyWorld : public BotWorld {
protected:
    struct Body {
        unsigned int handle;
        PlacedRecord* record;
        BodyObject* object;
        BodyPhysicalView* physical;
        BodyMobileView* mobile;
    };
    struct WorldBody : quor::tal2::world::CompositeObject {
        WorldBody() : CompositeObject(nullptr) {}
        ~WorldBody() override = default;
    };
    static unsigned int bits(std::initializer_list<int> types) {
        unsigned int mask = 0;
        for (int type : types)
            mask |= 1u << type;
        return mask;
    }

    BodyWorld() {
        quor::gw::ai::MapPos::setScale(1.0f, 1.0f, 1.0f);
        makeBot();
    }
    ~BodyWorld() override { dropBot(); }

    // A body known to side 1 under its handle, with a world object of its own unless it shares one.
    Body& body(const Pos3& at, unsigned int types = 0, bool withMobile = true) {
        const unsigned int handle = place(at, -1.0f, 1, types);
        PlacedRecord& placed = record(handle);
        quor::tal2::Mat4 frame(quor::tal2::Mat4::getIdentity());
        frame.at(3) = quor::tal2::Vec3(at);
        placed.setTransformation(frame);
        auto* physical = new BodyPhysicalView(&placed);
        placed.addPlugIn(physical);
        BodyMobileView* mobile = nullptr;
        if (withMobile) {
            mobile = new BodyMobileView(&placed);
            placed.addPlugIn(mobile);
        }
        mObjects.emplace_back(new BodyObject());
        BodyObject* object = mObjects.back().get();
        // Held by value: a world object made on its own needs no pool then.
        object->world = &mWorlds.emplace_back();
        object->types = types;
        object->handles[1] = handle;
        placed.setAIObject(object);
        mBodies.push_back({handle, &placed, object, physical, mobile});
        return mBodies.back();
    }
    // The bot's body: a soldier (unless other types are given) at the position.
    Body& seatBot(const Pos3& at, unsigned int types = bits({quor::gw::ai::ITSoldier})) {
        Body& made = body(at, types);
        bot->setCurrentEquipment(made.handle);
        return made;
    }
    const quor::gw::ai::BotPath& path(int cache = 0) { return *bot->getPathRecord(cache); }
    // Runs the searches of the active path until it is complete or fails (at most 20 calls).
    void searchAll() {
        bool pending = false;
        for (int i = 0;
             i < 20 && bot->updatePathfinding(0.0, pending, nullptr) && path(bot->getCurrentPathCacheUsed()).state < 2;)
            ++i;
    }

    FakeBotPathfinding paths;

private:
    std::deque<quor::tal2::SmartPtr<BodyObject>> mObjects;
    std::deque<WorldBody> mWorlds;
    std::deque<Body> mBodies;
};

}  // namespace tarvos::test
