#pragma once
// Trees: the tree mesh template (a .tm file with its sway settings and billboard settings), the tree placed
// in the world, and the tree renderer that draws every tree in batches, as a mesh or as a billboard.
#include "core/Vector.h"
#include "geom/api/IGeometry.h"
#include "io/api/GamePath.h"

#include <string>

namespace quor::tal2::geom {

inline constexpr unsigned int IID_ITreeMeshTemplate = 0xE1E1E7FB;
inline constexpr unsigned int IID_ITreeRenderer = 0xB80B79FC;
inline constexpr unsigned int CID_TreeMeshTemplate = 0x12F55800;
inline constexpr unsigned int CID_TreeRenderer = 0xA18554FC;

// One tree in the world.
class ITreeMesh : public IGeometry {
public:
    static constexpr unsigned int IID = IID_ITreeMesh;
    using BaseInterface = IGeometry;

    // Each component times 255, truncated, kept as a byte.
    virtual void setColor(const Vec3& colour) = 0;
    virtual Vec3 getColor() = 0;
    // A push of the given force at the tree renderer's time.
    virtual void applySwayForce(float force) = 0;
    // A push from a world direction in the x-z plane.
    virtual void applySway(const Vec2& direction, float force) = 0;

protected:
    ~ITreeMesh() = default;
};

class ITreeMeshTemplate : public IGeometryTemplate {
public:
    static constexpr unsigned int IID = IID_ITreeMeshTemplate;
    using BaseInterface = IGeometryTemplate;

    // The base name of the file under "TreeMesh/" (".tm" is added).
    virtual void setFile(const io::GamePath& name) = 0;
    virtual const io::GamePath& getFile() = 0;
    virtual void setAlphaTestDistance(float distance) = 0;
    virtual float getAlphaTestDistance() = 0;
    // While loaded, switching it on loads the billboard texture at once.
    virtual void setBillboardEnable(bool on) = 0;
    virtual bool getBillboardEnable() = 0;
    // Width and height of one view of the billboard image, and the number of views.
    virtual void setBillboardResolution(const BaseVector3<unsigned int>& resolution) = 0;
    virtual const BaseVector3<unsigned int>& getBillboardResolution() = 0;
    virtual void setBillboardDistance(float distance) = 0;
    virtual float getBillboardDistance() = 0;
    virtual void setColor(const Vec3& colour) = 0;
    virtual const Vec3& getColor() = 0;
    virtual void setLightColor(const Vec3& colour) = 0;
    virtual const Vec3& getLightColor() = 0;
    virtual void setShadowColor(const Vec3& colour) = 0;
    virtual const Vec3& getShadowColor() = 0;
    virtual void setSpecularColor(const Vec3& colour) = 0;
    virtual const Vec3& getSpecularColor() = 0;
    virtual void setSpecularPower(float power) = 0;
    virtual float getSpecularPower() = 0;
    virtual void setGradiantFactor(float factor) = 0;
    virtual float getGradiantFactor() = 0;
    // Drops the billboard texture and loads it again.
    virtual void reloadTextures() = 0;
    // Unloads, loads the file again and reloads the textures.
    virtual void reload() = 0;
    // The sway settings shared by the template's trees.
    virtual void setSwayDirection(const Vec2& direction) = 0;
    virtual const Vec2& getSwayDirection() = 0;
    virtual void setSwayWindFactor(float factor) = 0;
    virtual float getSwayWindFactor() = 0;
    virtual void setSwayRangeDegrees(float degrees) = 0;
    virtual float getSwayRangeDegrees() = 0;
    virtual void setSwayPeriodSeconds(float seconds) = 0;
    virtual float getSwayPeriodSeconds() = 0;
    virtual void setSwayForceRangeDegrees(float degrees) = 0;
    virtual float getSwayForceRangeDegrees() = 0;
    virtual void setSwayForcePeriodSeconds(float seconds) = 0;
    virtual float getSwayForcePeriodSeconds() = 0;
    virtual void setSwayForceLengthSeconds(float seconds) = 0;
    virtual float getSwayForceLengthSeconds() = 0;
    virtual void setSwayEnable(bool on) = 0;
    virtual bool getSwayEnable() = 0;
    virtual void setMergeable(bool on) = 0;
    virtual bool getMergeable() = 0;
    virtual void setShadowAmbient(const Vec3& colour) = 0;
    virtual const Vec3& getShadowAmbient() = 0;

protected:
    ~ITreeMeshTemplate() = default;
};

// Draws the trees of a frame in batches and holds the settings every tree reads while drawing.
class ITreeRenderer : public IBase {
public:
    static constexpr unsigned int IID = IID_ITreeRenderer;

    // Makes the billboard vertex block; draw does it on its first call.
    virtual void init() = 0;
    // Draws what was queued (false: drops it).
    virtual void draw(bool drawTrees) = 0;
    // Registration of every live tree, without references.
    virtual void addTree(ITreeMesh* tree) = 0;
    virtual void removeTree(ITreeMesh* tree) = 0;
    // Queues the tree as a mesh, a billboard or both.
    virtual void drawTree(ITreeMesh* tree, rend::IRenderView* view, rend::IRenderContext* context) = 0;
    // Adds the time step (seconds) to the sway time.
    virtual void update(float step) = 0;
    virtual float getTime() = 0;
    virtual void setEnable(bool on) = 0;
    virtual bool getEnable() = 0;
    virtual void setSpritesEnable(bool on) = 0;
    virtual bool getSpritesEnable() = 0;
    virtual void setSwayEnable(bool on) = 0;
    virtual bool getSwayEnable() = 0;
    virtual void setCollisionSwayEnable(bool on) = 0;
    virtual bool getCollisionSwayEnable() = 0;
    virtual void setSwayLodDistance(float distance) = 0;
    virtual float getSwayLodDistance() = 0;
    virtual void setSwayFadeFactor(float factor) = 0;
    virtual float getSwayFadeFactor() = 0;
    // Every registered tree recomputes its light constants.
    virtual void setLightDirection(const Vec3& direction) = 0;
    virtual const Vec3& getLightDirection() = 0;
    virtual void setBillboardPath(const std::string& path) = 0;
    virtual const std::string& getBillboardPath() = 0;
    virtual void setBillboardDistanceScale(float scale) = 0;
    virtual float getBillboardDistanceScale() = 0;
    virtual void setBillboardFadeScale(float scale) = 0;
    virtual float getBillboardFadeScale() = 0;
    // Renders the template from its views into one strip and saves it as the billboard path, "/", its
    // name and ".tga".
    virtual void createBillboard(ITreeMeshTemplate* treeTemplate) = 0;
    // Every registered tree recomputes its billboard colour.
    virtual void setBillboardLightScale(const Vec3& scale) = 0;
    virtual const Vec3& getBillboardLightScale() = 0;
    virtual void setUseNewBillboardFadeFunc(bool on) = 0;
    virtual bool getUseNewBillboardFadeFunc() = 0;
    virtual void setMipmapBias(float bias) = 0;
    virtual float getMipmapBias() = 0;
    virtual void setTextureLodBias(float bias) = 0;
    virtual float getTextureLodBias() = 0;

protected:
    ~ITreeRenderer() = default;
};

// The tree renderer singleton; null while there is none (always in the dedicated server).
extern ITreeRenderer* treeRenderer;

}  // namespace quor::tal2::geom
