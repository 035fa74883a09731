#pragma once
// A round in play on the started server, without spawning or waves, with world objects the test places:
// vehicles (with a camera, so that a player can take them) found by id in an object manager's grid or among
// its registered objects, and armours that say whether the object is destroyed.
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/game/net/server/RoundFixture.h"
#include "tests/world/object/TestObjects.h"

#include "world/object/ObjectPools.h"
#include "world/object/ObjectPredicator.h"

#include <deque>
#include <functional>
#include <optional>

namespace tarvos::test {

using Seat = VehicleOf<quor::tal2::world::SimpleObject>;

// An object manager that finds the test's objects by id in its grid or among the registered ones, and keeps the
// objects destroyed, in order.
struct LookupObjects : FakeObjectManager {
    using FakeObjectManager::FakeObjectManager;
    using FakeObjectManager::getObjectsFromGrid;
    // A query around a place finds the test's objects once it lists them (in place of what the result held,
    // as the manager's own query does); a line meets what the test says.
    void getObjectsFromGrid(const quor::tal2::Pos3& position, float radius, quor::tal2::world::ObjectVector& result,
        quor::tal2::world::ObjectPredicator* predicator) override {
        if (!nearby)
            return FakeObjectManager::getObjectsFromGrid(position, radius, result, predicator);
        result.assign(nearby->begin(), nearby->end());
    }
    bool intersectLine(quor::tal2::world::IObject*& hit, quor::tal2::Vec3& point, quor::tal2::Vec3& normal, int& unused,
        const quor::tal2::Pos3& start, const quor::tal2::Vec3& ray, quor::tal2::world::ObjectPredicator* predicator) override {
        if (!lineHit)
            return FakeObjectManager::intersectLine(hit, point, normal, unused, start, ray, predicator);
        hit = lineHit(start, ray, predicator);
        return hit != nullptr;
    }
    std::optional<quor::tal2::world::ObjectVector> nearby;
    std::function<quor::tal2::world::IObject*(const quor::tal2::Pos3&, const quor::tal2::Vec3&,
        quor::tal2::world::ObjectPredicator*)>
        lineHit;
    quor::tal2::world::IObject* getObjectFromGrid(unsigned int id) override {
        auto found = inGrid.find(id);
        return found == inGrid.end() ? nullptr : found->second;
    }
    const quor::tal2::world::ObjectMap& getAllRegisteredObjects() override { return registered; }
    void destroyObject(quor::tal2::world::IObject* object) override {
        destroyed.push_back(object);
        FakeObjectManager::destroyObject(object);
    }
    quor::tal2::world::ObjectMap inGrid, registered;
    std::vector<quor::tal2::world::IObject*> destroyed;
};

class PlayingFixture : public RoundFixture {
protected:
    PlayingFixture() {
        quor::tal2::world::createObjectPools();
        server->setMinNrOfPlayersUsed(true);
        server->setSpawnPlayers(false);
        server->setSpawnWaves(false);
        server->setGameStatus(quor::gw::GSPlaying);
    }
    // The manager deletes the objects it registered, before their pool goes.
    ~PlayingFixture() override {
        objects.deleteAllRegisteredObjects();
        objectsSlot.restore();
        quor::tal2::world::releaseObjectPools();
    }
    Seat* object(const quor::tal2::Pos3& at) {
        auto* made = static_cast<Seat*>(kind->createObject());
        made->setAbsolutePosition(at);
        made->cameras.push_back(&camera);
        return made;
    }
    // Gives the object an armour, destroyed or not.
    void armour(quor::tal2::world::IObject* object, bool destroyed) {
        SmartPtr<FakeArmor>& made = armours.emplace_back(new FakeArmor(effects, log));
        made->destroyed = destroyed;
        object->setComponent(quor::tal2::world::IID_IArmor, static_cast<quor::tal2::world::IArmor*>(made.get()));
    }
    // The damage the armours took, in order: "damage 50", and " by 3" when a player of the id dealt it.
    std::vector<std::string> damageLines() const {
        std::vector<std::string> lines;
        std::string by;
        for (const std::string& line : log) {
            if (line.rfind("armor.setLastHitPlayer ", 0) == 0) {
                by = " by " + line.substr(23);
            } else if (line.rfind("armor.damage ", 0) == 0) {
                lines.push_back("damage " + line.substr(13) + by);
                by.clear();
            }
        }
        return lines;
    }

    LookupObjects objects{log};
    ScopedSlot<quor::tal2::world::IObjectManager*> objectsSlot{quor::tal2::world::objectManager, &objects};
    quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate> kind{new TemplateOf<Seat, 50370>("kind")};
    quor::tal2::SmartPtr<FakeCamera> cameraObject{new FakeCamera()};
    FakeCamera& camera = *cameraObject;
    quor::tal2::world::DamageEffectMap effects;
    std::deque<SmartPtr<FakeArmor>> armours;
};

}  // namespace tarvos::test
