#pragma once
// Test classes of simple objects: a template of any template class making objects of any class, and a
// camera. The game's objects they meet (vehicles, spawners, soldiers) are in tests/fakes/FakeGameObjects.h.
#include "tests/fakes/FakeGameObjects.h"
#include "world/api/ICameraObject.h"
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

// The camera interface on Base (which implements ICameraObject's IBase part): it only reports the view mode
// the test gives it and keeps the traced object's id.
template <class Base>
class CameraStub : public Base {
public:
    using Base::Base;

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
    bool getToggleMouseLook() override { return toggleMouseLook; }
    void applyShakeAnimation(int) override {}
    void setVehicleFOV(rend::IRenderView*) override {}
    void setTemporaryTransformation(const Mat4&, float) override {}

    CameraViewMode mode = CVMInside;
    bool toggleMouseLook = false;
    unsigned int traceObjectId = 0;
};

// A camera that is no world object.
using FakeCamera = CameraStub<RefCounted<ICameraObject>>;

}  // namespace tarvos::test
