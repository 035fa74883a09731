#pragma once
// One world object's standard or animated mesh, made by its template: the transformation it is placed by
// (the owner's matrix, not a copy), its scale and the box and radius that follow, alpha, light intensity,
// an own field of view, its object lightmap, and the collision and portal queries it forwards to its
// template's objects (scaled meshes hand their scale to the collision mesh for the test). Drawing is the
// standard mesh renderer's: draw hands the mesh to it.
#include "core/BoundingBox.h"
#include "core/SmartPtr.h"
#include "geom/api/ICollision.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "geom/mesh/StandardMeshTemplateBase.h"
#include "rend/api/ITexture.h"
#include "geom/api/ILightSampling.h"
#include "world/api/IConsoleSaveable.h"

#include <string>

namespace quor::tal2::geom {

class BStandardMesh : public IStandardMesh,
                      public IScaleable,
                      public IVectorCollider,
                      public ICollisionMesh,
                      public IPortalMesh,
                      public IPortalCollider,
                      public IViewModifier,
                      public ILightSampleable2,
                      public world::IConsoleSaveable {
public:
    // Holds a reference to the template, starts at its scale and registers with the standard mesh renderer
    // for its whole life.
    explicit BStandardMesh(StandardMeshTemplateBase& meshTemplate);

    int addRef() override = 0;
    int release() override = 0;
    IBase* queryInterface(unsigned int iid) override = 0;

    int getSortMode() override { return mTemplate->getSortMode(); }
    IGeometryTemplate* getTemplate() override { return mTemplate.get(); }
    const LocalBoundingBox& getBoundingBox() override { return mBoundingBox; }
    float getRadius() override { return mRadius; }
    // Keeps the address of the matrix: the owner keeps it alive and in place while the mesh uses it.
    void setTransformation(const Mat4& transformation) override;
    void overideTransformation(bool on) override { mTransformationOverridden = on; }
    // Moves the intensity the fraction time / fade time of the terrain's shadow border fade towards the
    // value (at once for a time of -1 or a fade time of 0).
    void setIntensity(float intensity, float time) override;
    void reload() override { mTemplate->reload(); }
    void setAlpha(unsigned char alpha) override { mAlpha = alpha; }
    unsigned char getAlpha() override { return mAlpha; }
    void loadLightmap() override;
    void unloadLightmap() override;

    // Scales the box along the mesh's own axes, relative to the template's scale.
    void setScale(const Vec3& scale) override;
    Vec3 getScale() override { return mScale; }

    bool getDistanceToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) override;
    void getFanDistancesToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3* ends,
        unsigned int count, VectorHit* hits) override;

    // The collision LOD is the template's: setting it through one instance sets it for all.
    void setCollisionLod(unsigned int level) override;
    unsigned int getCollisionLod() override { return mTemplate->collisionLod(); }
    unsigned int getNumCollisionLods() override;
    // The current collision LOD's triangles, unscaled and untransformed; 0 and null without one.
    unsigned int getVertexCount() override;
    const CollisionVertex* getVertices() override;
    unsigned int getFaceCount() override;
    const CollisionFace* getFaces() override;

    // Without a portal mesh: no portals, no corners, no crossing.
    unsigned int getPortalCount() override;
    unsigned int getPortalVertexCount(unsigned int portal) override;
    void getPortal(unsigned int portal, std::vector<Vec3>& vertices) override;
    const Vec3* getPortalVertex(unsigned int portal, unsigned int vertex) override;
    bool getFirstPortalIntersection(unsigned int& portal, Vec3& normal, Vec3& point, float& depth,
        const Mat4& transformation, const Vec3& first, const Vec3& second, bool forward) override;

    // -1 ends the own field of view; another value also keeps the main view's projection for it.
    void setFieldOfView(float fov) override;
    float getFieldOfView() override { return mFieldOfView; }

    // "Object.geometry.scale x/y/z" when the scale is not (1, 1, 1); nothing otherwise.
    bool makeScript(io::IStream* stream) override;

    // Whether the template's file has object lightmaps (what the lightmap ray tracer asks).
    bool isActive() override { return mTemplate->hasObjectLightmaps(); }
    // The light samples of "StandardMesh/" + template name for the mesh's lightmap; null without them.
    ILightSampling2* begin() override;
    // Releases the sampling, which writes the lightmap, then loads the lightmap again.
    bool end(ILightSampling2* sampling) override;
    // The level's "ObjectLightmaps/" + template name + "_x-y-z.tga" of the mesh's position.
    std::string getLightmapName();
    void setIntensityValue(float intensity) { mIntensity = intensity; }
    int getCurrentLod() const { return mLod; }

    // m with its rows 0 to 2 multiplied by the scale's components.
    static Mat4 scale(const Mat4& m, const Vec3& scale);
    void updateStates();

    float getIntensity() const { return mIntensity; }
    float getMaxScale() const { return mMaxScale; }
    bool isScaled() const { return mScaled; }
    const Mat4& getTransformation() const { return mScaled ? mScaledTransformation : *mTransformation; }
    const Mat4& getProjection() const { return mProjection; }
    void setForcedLod(int lod) { mLod = lod; }

protected:
    // The drawing's (geom/meshdraw, the game's build only): it reads the state below and keeps the LOD chosen
    // for the view while it draws.
    friend class MeshDrawing;

    ~BStandardMesh();

    SmartPtr<StandardMeshTemplateBase> mTemplate;
    LocalBoundingBox mBoundingBox;
    float mRadius = 0.0f;
    Vec3 mScale;
    unsigned char mAlpha = 255;
    float mMaxScale = 1.0f;
    bool mTransformationOverridden = false;
    const Mat4* mTransformation;
    bool mScaled = false;
    Mat4 mScaledTransformation;
    float mFieldOfView = -1.0f;
    Mat4 mProjection;
    int mLod = -1;
    float mIntensity = 255.0f;
    float mLastIntensity = 255.0f;
    SmartPtr<rend::ITexture> mLightmap;
};

}  // namespace quor::tal2::geom
