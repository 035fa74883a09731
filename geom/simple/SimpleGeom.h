#pragma once
// A simple geometry ("quor.tal2.geom.Geometry.SimpleGeom"): a sphere, a box or a plane, scaled by its own
// scale and drawn with a render shader given by name (geom/draw). It holds the vertices of both the sphere
// and the plane whatever its type; all boxes share one vertex block, the drawer's. It writes back the
// settings in which it differs from its template as Object.geometry lines.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/ISimpleGeom.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"
#include "world/api/IConsoleSaveable.h"

#include <string>
#include <vector>

namespace quor::tal2::geom {

class SimpleGeomTemplate;
struct Vertex1SetTex2D;

// A vertex block of the vertices, made in a cluster of its own; null without a renderer.
rend::IVertexBlock* makeVertexBlock(const std::vector<Vertex1SetTex2D>& vertices);

class SimpleGeom final : public RefCounted<ISimpleGeom, IScaleable, world::IConsoleSaveable> {
public:
    // Everything zero: no template, no shape until a tesselation is set.
    SimpleGeom() = default;
    // The template's settings, and a reference to it.
    explicit SimpleGeom(SimpleGeomTemplate& simpleTemplate);

    static IBase* create(unsigned int iid, IBase* outer);

    // Handed to the simple geometry drawer; nothing without one (the dedicated server has none).
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override;
    int getSortMode() override { return GSMBackToFront; }
    IGeometryTemplate* getTemplate() override;
    // From -scale/2 to +scale/2.
    const LocalBoundingBox& getBoundingBox() override;
    // Half the largest scale component.
    float getRadius() override;
    // Stored with the scale put on its diagonal.
    void setTransformation(const Mat4& transformation) override;
    void setIntensity(float, float) override {}

    void setType(const SimpleGeomType& type) override { mType = type; }
    SimpleGeomType getType() override { return mType; }
    // Takes the shader of that name from the shader manager in place of the one held.
    void setShader(const std::string& name) override;
    const std::string& getShader() override { return mShaderName; }
    void setColor(const Vec3& color) override { mColor = color; }
    Vec3 getColor() override { return mColor; }
    void setScale(const Vec3& scale) override { mScale = scale; }
    Vec3 getScale() override { return mScale; }
    // Rebuilds the sphere; a grid that cannot be built is refused (reported) and changes nothing.
    void setTesselation(const Tesselation& tesselation) override;
    Tesselation getTesselation() override { return mTesselation; }
    // The shader manager forgets the shader and loads it again.
    void reloadShader() override;

    bool makeScript(io::IStream* stream) override;

    // For tests and drawing: the blocks built (null until built).
    rend::IVertexBlock* getSphereBlock() const { return mSphere.get(); }
    rend::IVertexBlock* getPlaneBlock() const { return mPlaneVertices.get(); }
    rend::IIndexBlock* getPlaneIndexBlock() const { return mPlaneIndexes.get(); }
    const Mat4& getTransformation() const { return mTransformation; }

private:
    // The drawing's (geom/draw, the game's build only): it reads the type, the blocks and the shader.
    friend class SimpleGeomDrawer;

    ~SimpleGeom() override;

    void buildSphere();
    void buildPlane();

    SimpleGeomType mType = SGSphere;
    Vec3 mScale;
    Vec3 mColor;
    std::string mShaderName;
    SmartPtr<rend::IShader> mShader;
    SmartPtr<SimpleGeomTemplate> mTemplate;
    Mat4 mTransformation = Mat4::getIdentity();
    SmartPtr<rend::IVertexBlock> mSphere;
    SmartPtr<rend::IVertexBlock> mPlaneVertices;
    SmartPtr<rend::IIndexBlock> mPlaneIndexes;
    Tesselation mTesselation;
    LocalBoundingBox mBoundingBox;
};

}  // namespace quor::tal2::geom
