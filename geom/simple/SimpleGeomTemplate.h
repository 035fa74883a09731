#pragma once
// The simple geometry template ("quor.tal2.geom.GeometryTemplate.SimpleGeom"): the shape, shader, colour,
// scale and tesselation that each simple geometry made from it starts with. It writes itself back as
// GeometryTemplate lines.
#include "core/RefCounted.h"
#include "geom/api/ISimpleGeom.h"
#include "world/api/IConsoleSaveable.h"

#include <string>
#include <vector>

namespace quor::tal2::geom {

class SimpleGeom;

class SimpleGeomTemplate final : public RefCounted<ISimpleGeomTemplate, IScaleable, world::IConsoleSaveable> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() override { return CID_SimpleGeomTemplate; }
    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() override { return mName; }
    IGeometry* createGeometry() override;

    // Existing geometries keep their own type, shader, colour and scale.
    void setType(const SimpleGeomType& type) override { mType = type; }
    SimpleGeomType getType() override { return mType; }
    void setShader(const std::string& name) override { mShader = name; }
    const std::string& getShader() override { return mShader; }
    void setColor(const Vec3& color) override { mColor = color; }
    Vec3 getColor() override { return mColor; }
    void setScale(const Vec3& scale) override { mScale = scale; }
    Vec3 getScale() override { return mScale; }
    // A grid that cannot be built is refused (reported) and changes nothing.
    void setTesselation(const Tesselation& tesselation) override;
    Tesselation getTesselation() override { return mTesselation; }
    void reloadShader() override;

    bool makeScript(io::IStream* stream) override;

    // Called by a geometry of the template as it goes.
    void remove(SimpleGeom* instance);

private:
    ~SimpleGeomTemplate() override = default;

    std::vector<SimpleGeom*> mInstances;  // not counted: each holds a reference to the template
    std::string mName;
    SimpleGeomType mType = SGSphere;
    Vec3 mScale{1, 1, 1};
    Vec3 mColor{1, 1, 1};
    std::string mShader;
    Tesselation mTesselation{40, 40};
};

}  // namespace quor::tal2::geom
