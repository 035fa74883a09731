#pragma once
// A world for building path maps from objects: the object module's classes and a real object manager, and
// objects whose collision geometry is a real box mesh loaded from the collision writer's bytes, with AI parts
// and doors the test gives them.
#include "core/ClassManager.h"
#include "geom/collision/SimpleCollisionMesh.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/game/ai/path/PathTest.h"
#include "world/object/Object.h"
#include "world/object/ObjectManager.h"
#include "world/template/ObjectTemplate.h"

#include <deque>

namespace tarvos::test {

// A template of any class id that makes plain tree objects.
class MapTemplate : public quor::tal2::world::CountedTemplate<quor::tal2::world::ObjectTemplate> {
public:
    explicit MapTemplate(unsigned int classId) : mClassId(classId) {}
    unsigned int getClassID() const override { return mClassId; }
    quor::tal2::world::IObject* createObject() override { return new quor::tal2::world::CompositeObject(this); }

private:
    unsigned int mClassId;
};

class MapWorld : public PathTest {
protected:
    MapWorld();
    ~MapWorld() override;

    // A real collision mesh of the box between the corners (its own frame), twelve outward triangles.
    static quor::tal2::SmartPtr<quor::tal2::geom::SimpleCollisionMesh> boxMesh(const quor::tal2::Vec3& low,
        const quor::tal2::Vec3& high);
    // One triangle as a mesh (an AI mesh for the tests).
    static quor::tal2::SmartPtr<quor::tal2::geom::SimpleCollisionMesh> triangleMesh(const quor::tal2::Vec3& a,
        const quor::tal2::Vec3& b, const quor::tal2::Vec3& c);
    MapTemplate* makeTemplate(const std::string& name, unsigned int classId = 38901);
    // An object of the template at the position (below the parent when given, at that offset), its collision
    // the box, its AI part the one given; a root joins the collision grid.
    quor::tal2::world::CompositeObject* place(MapTemplate* objectTemplate, const quor::tal2::Vec3& at,
        const quor::tal2::Vec3& low, const quor::tal2::Vec3& high, FakeAIObject* ai = nullptr,
        quor::tal2::world::ICompositeObject* parent = nullptr);
    FakeGeometry& geometryOf(quor::tal2::world::IObject* object) {
        return *static_cast<FakeGeometry*>(object->getGeometry());
    }
    // The AI part of the given types (InformationType bits), kept by the test.
    FakeAIObject* aiPart(std::initializer_list<quor::gw::ai::InformationType> types, unsigned int plugIns = 0);

private:
    quor::tal2::SmartPtr<quor::tal2::ClassManager> mClasses{new quor::tal2::ClassManager()};
    ScopedSlot<quor::tal2::IClassManager*> mClassSlot{quor::tal2::classManager, mClasses.get()};
    quor::tal2::SmartPtr<quor::tal2::IModule> mObjectModule;
    quor::tal2::SmartPtr<quor::tal2::world::ObjectManager> mManager;
    ScopedSlot<quor::tal2::world::IObjectManager*> mManagerSlot{quor::tal2::world::objectManager, nullptr};
    std::vector<quor::tal2::SmartPtr<MapTemplate>> mTemplates;
    std::vector<quor::tal2::SmartPtr<quor::tal2::geom::SimpleCollisionMesh>> mMeshes;
    std::deque<FakeGeometry> mGeometries;
    std::deque<quor::tal2::SmartPtr<FakeAIObject>> mParts;
};

}  // namespace tarvos::test
