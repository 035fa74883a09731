/*
 * Builds and takes down the bots' world model around each test. World objects own their AI objects
 * as components, so clearing the component is what ends one, both in destroy and in the
 * destructor. The information manager sits in a global slot that has to be emptied or restored
 * before the manager is let go.
 */
#include "tests/game/ai/world/AIWorldTest.h"

#include "world/api/IPlayerControlObject.h"

namespace tarvos::test {

using namespace quor::gw::ai;

AIWorldTest::AIWorldTest() {
    SCurve::init();
    InformationManager::forgetRetiredGenerations();
    mManager.reset(new InformationManager());
    mManagerSlot.set(mManager.get());
}

AIWorldTest::~AIWorldTest() {
    // The AI objects go first, while their templates, grids and records exist.
    for (CompositeObject* object : mObjects)
        object->setComponent(IID_IAIObject, nullptr);
    mManagerSlot.restore();
    mManager.reset();
    InformationManager::forgetRetiredGenerations();
}

void AIWorldTest::aiReset() {
    // The slot is emptied first, so it never names a manager that is gone, and the old manager
    // goes before the new one is built.
    mManagerSlot.set(nullptr);
    mManager.reset();
    mManager.reset(new InformationManager());
    mManagerSlot.set(mManager.get());
}

void AIWorldTest::handManagerToModule() {
    mManagerSlot.set(nullptr);
    mManager.reset();
    mSettingsSlot.set(nullptr);
}

quor::tal2::world::CompositeObject* AIWorldTest::worldObject(const quor::tal2::Pos3& at, CompositeObject* parent,
    unsigned int classId) {
    auto* object = new CompositeObject(makeTemplate("object", classId));
    mObjects.push_back(object);
    if (parent) {
        parent->addChild(object);
        object->setRelativePosition(at);
    } else {
        object->setAbsolutePosition(at);
    }
    return object;
}

namespace {

struct VehicleTemplate : MapTemplate {
    VehicleTemplate() : MapTemplate(quor::tal2::world::CID_PlayerControlObjectTemplate) {}
    // Answers to the player-control class id, and leaves other ids to the base.
    quor::tal2::world::IObjectTemplate* queryImplementation(unsigned int classId) override {
        return classId == getClassID() ? this : MapTemplate::queryImplementation(classId);
    }
};

}  // namespace

MapTemplate* AIWorldTest::vehicleTemplate() {
    return make<quor::tal2::SmartPtr<VehicleTemplate>>(new VehicleTemplate()).get();
}

AIObject* AIWorldTest::aiObject(AITemplate& aiTemplate, CompositeObject* object, int side) {
    // Holds the object until the component does; afterwards the returned plain pointer lasts only
    // as long as that component.
    quor::tal2::SmartPtr<AIObject> made(AIObject::create(&aiTemplate, side, object));
    object->setComponent(IID_IAIObject, static_cast<IAIObject*>(made.get()));
    return made.get();
}

void AIWorldTest::destroy(AIObject* ai) {
    if (quor::tal2::world::IObject* object = ai->getObject())
        object->setComponent(IID_IAIObject, nullptr);
}

}  // namespace tarvos::test
