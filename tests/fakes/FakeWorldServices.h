/*
 * Gives world code a portal manager and two level-of-detail objects that do no real portal or
 * distance work. The manager turns registrations, updates and stats calls into lines of a log that
 * the test owns, while event subscriptions have no effect. Both objects are their own selector, so
 * code that asks for the selector comes back to the same object, and both choose level 0 whatever
 * the viewer. They differ in the compare value: one ignores it, the other keeps its history for
 * the test to check.
 */
#pragma once
// The world services as objects and cameras meet them: a portal manager that logs the registrations it
// gets, and level-of-detail objects with a distance-compare selector.
#include "core/RefCounted.h"
#include "tests/fakes/CallLog.h"
#include "world/api/ILodObject.h"
#include "world/api/IPortalManager.h"
#include "world/object/Object.h"

#include <sstream>
#include <vector>

namespace tarvos::test {

class FakePortalManager : public quor::tal2::RefCounted<quor::tal2::world::IPortalManager> {
public:
    using IObject = quor::tal2::world::IObject;
    using PortalEventType = quor::tal2::world::PortalEventType;
    using IPortalEventCallback = quor::tal2::world::IPortalEventCallback;

    // Keeps the address of the log, so the log must outlive the manager.
    explicit FakePortalManager(CallLog& log);
    ~FakePortalManager() override;

    // The position goes through a stream because it has no plain string form; the object is
    // written by its log name, as in the other registrations.
    void registerPortalPassingObject(IObject* o, const quor::tal2::Vec3& at) override {
        std::ostringstream line;
        line << "portals.registerPortalPassingObject " << logName(o) << " " << at;
        log->push_back(line.str());
    }
    void unRegisterPortalPassingObject(IObject* o) override {
        log->push_back("portals.unRegisterPortalPassingObject " + logName(o));
    }
    void registerSectorObject(IObject* o) override { log->push_back("portals.registerSectorObject " + logName(o)); }
    void unRegisterSectorObject(IObject* o) override { log->push_back("portals.unRegisterSectorObject " + logName(o)); }
    void update(float timeStep) override {
        std::ostringstream line;
        line << "portals.update " << timeStep;
        log->push_back(line.str());
    }
    void subscribeGlobalEvents(PortalEventType, IPortalEventCallback*) override {}
    void unSubscribeGlobalEvents(PortalEventType, IPortalEventCallback*) override {}
    // False means that no subscription was made. The callback is not kept, so no event will ever
    // reach it, and nothing is logged.
    bool subscribePortalPassingObjectEvents(PortalEventType, IObject*, IPortalEventCallback*) override { return false; }
    bool unSubscribePortalPassingObjectEvents(PortalEventType, IObject*, IPortalEventCallback*) override {
        return false;
    }
    bool subscribeSectorEvents(PortalEventType, IObject*, IPortalEventCallback*) override { return false; }
    bool unSubscribeSectorEvents(PortalEventType, IObject*, IPortalEventCallback*) override { return false; }
    void renderStats() override { log->push_back("portals.renderStats"); }
    CallLog* log;
};

// A level-of-detail object whose getChild gives its highest level only while that is forced.
class FakeLodObject : public quor::tal2::RefCountedExtends<
                          quor::tal2::world::CountedObject<
                              quor::tal2::world::BCompositeObject<quor::tal2::world::ICompositeObject>>,
                          quor::tal2::world::ILodObject, quor::tal2::world::ILodSelector> {
public:
    FakeLodObject();
    ~FakeLodObject() override;
    quor::tal2::world::ICompositeObject* getChild() override {
        // The flag is static and shared by all level-of-detail objects, so a test that sets it
        // must put it back, or later tests get a child where they expect null.
        return quor::tal2::world::LodObject::m_forceHighestLod ? mChild : nullptr;
    }
    quor::tal2::world::ILodSelector* getLodSelector() override { return this; }
    std::vector<quor::tal2::world::ICompositeObject*>& getLodChilds() override { return mLevels; }
    // Level 0 even when there are no levels, so a caller that indexes the list with it needs at
    // least one entry.
    int getLodLevel(quor::tal2::world::IObject*) override { return 0; }
    // The value is dropped and the getter stays at 0, so a test that needs to see it uses
    // FakeInterior.
    void setLodSelectorCompareValue(float) override {}
    float getLodSelectorCompareValue() override { return 0.0f; }
    unsigned int getClassID() override { return quor::tal2::world::CID_DistCompareLodSelector; }

    // Handed out by reference, so callers can change the list itself. The pointers are plain:
    // destroying the fake releases none of them, and the test keeps the levels alive.
    std::vector<quor::tal2::world::ICompositeObject*> mLevels;
};

// A level-of-detail object (a vehicle's interior) with a distance-compare selector that records the
// values it is given.
class FakeInterior : public quor::tal2::RefCountedExtends<quor::tal2::world::PlayerObject,
                         quor::tal2::world::ILodObject, quor::tal2::world::ILodSelector> {
public:
    using RefCountedExtends::RefCountedExtends;
    ~FakeInterior() override;
    quor::tal2::world::ILodSelector* getLodSelector() override { return this; }
    std::vector<quor::tal2::world::ICompositeObject*>& getLodChilds() override { return levels; }
    int getLodLevel(quor::tal2::world::IObject*) override { return 0; }
    void setLodSelectorCompareValue(float value) override { values.push_back(value); }
    // The latest value wins: after setting 10 and then 25 this gives 25, while values holds both
    // in order. Before the first set it gives 0.
    float getLodSelectorCompareValue() override { return values.empty() ? 0.0f : values.back(); }
    unsigned int getClassID() override { return quor::tal2::world::CID_DistCompareLodSelector; }

    // Plain pointers that the test fills in and keeps alive, as in FakeLodObject.
    std::vector<quor::tal2::world::ICompositeObject*> levels;
    std::vector<float> values;
};

}  // namespace tarvos::test
