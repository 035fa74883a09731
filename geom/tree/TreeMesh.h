#pragma once
// One tree placed in the world: the geometry component made by TreeMeshTemplate::createGeometry. The
// template holds the shared geometry, textures, shaders, collider and sway settings; the tree adds its
// transformation, a randomly varied scale, its colours, its boxes, what the tree renderer needs for its
// billboard, the constants of the sprite shader and its own swayer. draw hands the tree to the tree
// renderer, which draws it when it flushes its batch (geom/treedraw); only silhouettes draw at once. The
// dedicated server has no tree renderer: its trees neither register with one nor draw.
#include "core/RefCounted.h"
#include "geom/api/ITree.h"
#include "geom/tree/Swayer.h"
#include "rend/api/Color32.h"
#include "world/api/IConsoleSaveable.h"

namespace quor::tal2::rend {
class IRenderContext;
class IRenderView;
}

namespace quor::tal2::geom {

class TreeMeshTemplateBase;

class TreeMesh final
    : public RefCounted<ITreeMesh, IScaleable, IVectorCollider, world::IConsoleSaveable, ICollisionMesh> {
public:
    explicit TreeMesh(TreeMeshTemplateBase& treeTemplate);

    // IGeometry
    // Handed to the tree renderer: a silhouette context draws at once, every other call queues the tree.
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override;
    int getSortMode() override { return GSMBackToFront; }
    IGeometryTemplate* getTemplate() override;
    const LocalBoundingBox& getBoundingBox() override { return mFirstBox; }
    float getRadius() override { return mRadius; }
    // Keeps the matrix's address: later changes of the caller's matrix count from the next updateStates.
    void setTransformation(const Mat4& transformation) override;
    // The lit colour from the colour, a little noise, the intensity and the shadow ambients.
    void setIntensity(float intensity, float unused) override;

    // ITreeMesh
    void setColor(const Vec3& colour) override;
    Vec3 getColor() override { return Vec3(mColour.red / 255.0f, mColour.green / 255.0f, mColour.blue / 255.0f); }
    void applySwayForce(float force) override;
    void applySway(const Vec2& direction, float force) override;

    // IScaleable: the boxes follow the ratio of the new scale to the old.
    void setScale(const Vec3& scale) override;
    Vec3 getScale() override { return mScale; }

    // IVectorCollider: the template's collider at the collision LOD, placed by the drawing matrix.
    bool getDistanceToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) override;
    // ICollisionMesh: the template's collision mesh at the collision LOD (shared by all its trees).
    void setCollisionLod(unsigned int level) override;
    unsigned int getCollisionLod() override;
    unsigned int getNumCollisionLods() override;
    unsigned int getVertexCount() override;
    const CollisionVertex* getVertices() override;
    unsigned int getFaceCount() override;
    const CollisionFace* getFaces() override;

    // Object.geometry lines for a scale other than (1, 1, 1) and a colour other than white.
    bool makeScript(io::IStream* stream) override;

    // The turn from the tree's forward direction to the eye, as a fraction 0 to 1 of a full turn.
    float getAngle(const Vec3& eye) const;
    // Which of the template's index orders the eye sees.
    unsigned int getAngleIndex(const Vec3& eye) const;
    // Drawing matrix = transformation with its axes scaled (no sway).
    void updateStates();
    void updateBillboard();
    void updateLightConstants();
    void updateBillboardColor();

    // What the tree renderer reads.
    TreeMeshTemplateBase& getTreeTemplate() { return *mTemplate; }
    // The caller's matrix; the identity before setTransformation.
    const Mat4& getTransformation() const;
    const Mat4& getDrawingMatrix() const { return mDrawingMatrix; }
    float getLargestScale() const { return mLargestScale; }
    const Vec3& getBillboardPosition() const { return mBillboardPosition; }
    const Vec3& getBillboardSize() const { return mBillboardSize; }
    const Vec3& getBillboardColor() const { return mBillboardColor; }
    rend::Color32& litColor() { return mLitColour; }
    const Vec4& getLightPoint() const { return mLightPoint; }
    const Vec4& getGradientScale() const { return mGradientScale; }
    CollisionSwayer& getSwayer() { return mSwayer; }

private:
    // The drawing's (geom/treedraw, the game's build only): it sways the drawing matrix and reads the
    // constants below.
    friend class TreeMeshDrawing;

    ~TreeMesh() override;

    // Both boxes' derived values: radius, gradient centre and radius, inverse extents.
    void updateBounds();
    IVectorCollider* collider();
    ICollisionMesh* collisionMesh();

    TreeMeshTemplateBase* mTemplate;
    LocalBoundingBox mFirstBox;
    LocalBoundingBox mSecondBox;
    Vec3 mGradientCenter;
    float mGradientRadius = 0.0f;
    Vec4 mInverseExtents{1.0f, 1.0f, 1.0f, 1.0f};
    float mRadius = 0.0f;
    Vec3 mScale;
    float mLargestScale = 1.0f;
    rend::Color32 mColour;
    const Mat4* mTransformation = nullptr;
    Mat4 mDrawingMatrix = Mat4::getIdentity();
    Vec3 mBillboardPosition;
    Vec3 mBillboardSize;
    Vec4 mLightPoint{0.0f, 0.0f, 0.0f, 1.0f};
    Vec4 mGradientScale{0.0f, 0.0f, 0.0f, 0.0f};
    rend::Color32 mLitColour;
    Vec3 mBillboardColor;
    CollisionSwayer mSwayer;
    Vec2 mForward{0.0f, 0.0f};
};

}  // namespace quor::tal2::geom
