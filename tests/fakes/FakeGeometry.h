#pragma once
// A geometry component whose radius, box and saved lines the test chooses; it records what objects
// hand it. Reference counts are only counted: the test owns the fake.
#include "geom/IGeometry.h"
#include "world/IConsoleSaveable.h"
#include "world/ScriptText.h"

#include <string>

namespace tarvos::test {

// A mesh a geometry hands out through queryInterface.
template <class Mesh>
class FakeMesh : public Mesh {
public:
    int addRef() override { return ++refs; }
    int release() override { return --refs; }
    quor::tal2::IBase* queryInterface(unsigned int) override { return nullptr; }
    int refs = 1;
};

class FakeGeometry : public quor::tal2::geom::IGeometry, public quor::tal2::world::IConsoleSaveable {
public:
    using IBase = quor::tal2::IBase;

    explicit FakeGeometry(float radius = 1.0f) : radius(radius) {
        box.mMin = quor::tal2::Vec3(-1, -1, -1);
        box.mMax = quor::tal2::Vec3(1, 1, 1);
    }

    IBase* asBase() { return static_cast<quor::tal2::geom::IGeometry*>(this); }
    int addRef() override { return ++refs; }
    int release() override { return --refs; }
    IBase* queryInterface(unsigned int iid) override {
        using namespace quor::tal2;
        if (iid == IID_IBase || iid == geom::IID_IGeometry)
            return static_cast<geom::IGeometry*>(this);
        if (iid == world::IID_IConsoleSaveable && !script.empty())
            return static_cast<world::IConsoleSaveable*>(this);
        if (iid == geom::IID_IPortalMesh)
            return portalMesh;
        if (iid == geom::IID_ICollisionMesh)
            return collisionMesh;
        return nullptr;
    }
    const quor::tal2::LocalBoundingBox& getBoundingBox() override { return box; }
    float getRadius() override { return radius; }
    void setTransformation(const quor::tal2::Mat4& m) override { transformation = m; }
    void setIntensity(float value, float secondValue) override {
        intensity = value;
        second = secondValue;
    }
    bool makeScript(quor::tal2::io::IStream* stream) override {
        return quor::tal2::world::writeScriptText(stream, script);
    }

    int refs = 1;
    float radius;
    quor::tal2::LocalBoundingBox box;
    quor::tal2::Mat4 transformation;
    float intensity = -1000.0f;
    float second = 0.0f;
    std::string script;  // answers IConsoleSaveable when not empty
    quor::tal2::geom::IPortalMesh* portalMesh = nullptr;
    quor::tal2::geom::ICollisionMesh* collisionMesh = nullptr;
};

}  // namespace tarvos::test
