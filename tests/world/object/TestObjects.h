#pragma once
// Test classes of simple objects: a template of any template class making objects of any class, a
// vehicle (a player control object that may be occupied or held by a spawner), a spawner and a camera.
#include "world/api/ICameraObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

#include <string>

namespace tarvos::test {

using namespace quor::tal2;
using namespace quor::tal2::world;

// A template of another template class whose objects are of class O: a simple-object template, or one
// of the template class Base.
template <class O, unsigned int ClassId, class Base = SimpleObjectTemplate>
class TemplateOf : public Base {
public:
    explicit TemplateOf(const std::string& name) { this->setName(name); }
    unsigned int getClassID() const override { return ClassId; }
    IObject* createObject() override { return new O(this); }
};

// A vehicle: a player control object that a spawner may hold, with the occupant, seat and view settings
// the test gives it.
template <class Base>
class VehicleOf : public RefCountedExtends<Base, IPlayerControlObject> {
public:
    using RefCountedExtends<Base, IPlayerControlObject>::RefCountedExtends;
    bool isOccupied() override { return occupied; }
    bool getObjectSpawnerHolding() override { return holding; }
    int getObjectSpawnerId() override { return spawnerId; }
    IPlayer* getOccupingPlayer() override { return player; }
    IObject* getOccupingObject() override { return occupant; }
    int getPcoId() override { return pcoId; }
    int getVehicleCameraShake() override { return cameraShake; }
    float getVehicleFov() override { return fov; }
    Vec3 getRidingWithOffset() override { return ridingOffset; }
    float getRidingWithDistMod() override { return ridingDistMod; }

    bool occupied = false;
    bool holding = false;
    int spawnerId = 0;
    IPlayer* player = nullptr;
    IObject* occupant = nullptr;
    int pcoId = 0;
    int cameraShake = -1;
    float fov = 0.0f;
    Vec3 ridingOffset{0, 0, 0};
    float ridingDistMod = 1.0f;
};
using Vehicle = VehicleOf<SimpleObject>;

// A camera that only reports the view mode the test gives it.
class FakeCamera : public RefCounted<ICameraObject> {
public:
    bool getTransformation(float, Mat4&) override { return false; }
    bool setViewMode(CameraViewMode, IObject*, bool) override { return false; }
    CameraViewMode getViewMode() override { return mode; }
    bool getUseOutsideHudOffset() override { return false; }
    void setUseOutsideHudOffset(bool) override {}
    bool isActive() override { return false; }
    void setIsActive(bool) override {}
    int getCameraId() override { return 0; }
    bool prevViewMode() override { return false; }
    void setTraceObjectId(unsigned int id) override { traceObjectId = id; }
    unsigned int getTraceObjectId() override { return traceObjectId; }
    void setExternCameraTrans(Mat4) override {}
    Mat4* getExternCameraTrans() override { return nullptr; }
    bool getToggleMouseLook() override { return false; }
    void applyShakeAnimation(int) override {}
    void setVehicleFOV(rend::IRenderView*) override {}
    void setTemporaryTransformation(const Mat4&, float) override {}

    CameraViewMode mode = CVMInside;
    unsigned int traceObjectId = 0;
};

class Spawner : public SimpleObject, public IObjectSpawnerHold {
public:
    using SimpleObject::SimpleObject;
    int getHoldObjectId() override { return holds; }
    int holds = -1;
};

}  // namespace tarvos::test
