#pragma once
// The standard and animated mesh templates (one .sm file shared by all instances), the renderer that
// keeps every live mesh instance, and the shader builder a template takes from the shader manager.
#include "geom/api/IGeometry.h"
#include "io/api/GamePath.h"
#include "rend/api/IShader.h"

#include <string>
#include <vector>

namespace quor::anim {
class Skeleton;
}

namespace quor::tal2::rend {
class IRenderView;
class IRenderContext;
class ITexture;
}

namespace quor::tal2::geom {

inline constexpr unsigned int IID_IStandardMeshTemplate = 0x43B6C2FE;
inline constexpr unsigned int IID_IAnimatedMeshTemplate = 0x0D73939F;
inline constexpr unsigned int IID_IStandardMeshRenderer = 0x822B03FF;
inline constexpr unsigned int IID_IStandardMeshShaderBuilder = 0x00BB4075;
inline constexpr unsigned int CID_StandardMeshTemplate = 0x838F54FD;
inline constexpr unsigned int CID_AnimatedMeshTemplate = 0x870CA650;
inline constexpr unsigned int IID_IAnimatedMesh = 0x1F246123;
inline constexpr unsigned int CID_StandardMeshRenderer = 0x044C881C;
inline constexpr unsigned int CID_StandardMeshShaderBuilder = 0x02E240C3;

// How many LOD distances a template keeps, and so how many LODs a mesh file may hold.
inline constexpr unsigned int kMaxMeshLods = 10;

class IStandardMeshTemplate : public IGeometryTemplate {
public:
    static constexpr unsigned int IID = IID_IStandardMeshTemplate;
    using BaseInterface = IGeometryTemplate;

    // The .sm file's name, without folder and extension; read at the next build.
    virtual void setFile(const io::GamePath& name) = 0;
    virtual const io::GamePath& getFile() = 0;
    // LODs of the built mesh; 0 before.
    virtual unsigned int getLodCount() = 0;
    // The distance at which LOD lod begins; a LOD past the table of kMaxMeshLods is refused (logged).
    virtual void setLodDistance(unsigned int lod, float distance) = 0;
    // 0 for a LOD not below getLodCount.
    virtual float getLodDistance(unsigned int lod) = 0;
    virtual void reload() = 0;
    virtual void setTextureFadeMaxDist(float distance) = 0;
    virtual float getTextureFadeMaxDist() = 0;
    virtual void setAlphaLodDistance(float distance) = 0;
    virtual float getAlphaLodDistance() = 0;
    virtual void setAlphaTestValue(float value) = 0;
    virtual float getAlphaTestValue() = 0;
    virtual void setTriangleSortLodDistance(float distance) = 0;
    virtual float getTriangleSortLodDistance() = 0;
    // The block cluster of the shadow LODs read next.
    virtual void setuseCluster(const std::string& name) = 0;
    virtual const std::string& getuseCluster() = 0;
    virtual void setHasDynamicShadow(bool on) = 0;
    virtual bool getHasDynamicShadow() = 0;
    virtual void setShadowAmbient(const Vec3& colour) = 0;
    virtual const Vec3& getShadowAmbient() = 0;
    virtual void setCullFactor(float factor) = 0;
    virtual float getCullFactor() = 0;

protected:
    ~IStandardMeshTemplate() = default;
};

class IAnimatedMeshTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_IAnimatedMeshTemplate;

    // The skin the template builds when it loads.
    virtual void setSkin(const io::GamePath& name) = 0;
    // Positions of every vertex of every LOD of a template without a skin; false otherwise.
    virtual bool getVertexData(std::vector<Vec3>& positions) = 0;

protected:
    ~IAnimatedMeshTemplate() = default;
};

// A skinned mesh instance: posed by the skeleton its owner binds (not owned).
class IAnimatedMesh : public IBase {
public:
    static constexpr unsigned int IID = IID_IAnimatedMesh;

    virtual void setSkeleton(anim::Skeleton* skeleton) = 0;
    // Only the x translation is used: it shifts the texture's u.
    virtual void setTextureTransform(const Mat4& transform) = 0;

protected:
    ~IAnimatedMesh() = default;
};

// Every live mesh instance registers here for its whole life; meshes queue themselves through drawMesh and
// drawAnimatedMesh and are drawn in the passes of the frame. The dedicated server has none.
class IStandardMeshRenderer : public IBase {
public:
    static constexpr unsigned int IID = IID_IStandardMeshRenderer;

    virtual void update(float dt) = 0;
    virtual float getTime() = 0;
    // Binds the "StandardMesh" shader builder; false without one (then nothing is drawn).
    virtual bool init() = 0;
    virtual void drawFov(bool flag) = 0;
    virtual void drawOpaque(bool flag) = 0;
    virtual void drawTransparent(bool flag) = 0;
    virtual void drawSilhouettes() = 0;
    virtual void addMesh(IStandardMesh* mesh) = 0;
    virtual void removeMesh(IStandardMesh* mesh) = 0;
    // Files the mesh for the pass its alpha, field of view and template decide.
    virtual void drawMesh(IStandardMesh* mesh, rend::IRenderView* view, rend::IRenderContext* context) = 0;
    virtual void drawAnimatedMesh(IStandardMesh* mesh, rend::IRenderView* view, rend::IRenderContext* context) = 0;
    virtual void beginSeperateDraw(rend::IRenderView* view, bool noStates) = 0;
    virtual void endSeperateDraw() = 0;
    virtual void setEnable(bool on) = 0;
    virtual bool getEnable() = 0;
    virtual void setSwayEnable(bool on) = 0;
    virtual bool getSwayEnable() = 0;
    virtual void setCollisionSwayEnable(bool on) = 0;
    virtual bool getCollisionSwayEnable() = 0;
    virtual void setSwayLodDistance(float distance) = 0;
    virtual float getSwayLodDistance() = 0;
    virtual void setLodDistanceScale(float scale) = 0;
    virtual float getLodDistanceScale() = 0;
    virtual void setLightDirection(const Vec3& direction) = 0;
    virtual const Vec3& getLightDirection() = 0;
    virtual void setLightColor(const Vec3& colour) = 0;
    virtual const Vec3& getLightColor() = 0;
    virtual void setShadowColor(const Vec3& colour) = 0;
    virtual const Vec3& getShadowColor() = 0;
    virtual void setFogRange(const Vec2& range) = 0;
    virtual const Vec2& getFogRange() = 0;
    virtual void reloadLightmaps() = 0;
    virtual void loadLightmaps() = 0;
    virtual void unloadLightmaps() = 0;
    virtual void loadLightmapPalette() = 0;

protected:
    ~IStandardMeshRenderer() = default;
};

// The "StandardMesh" sub-shader builder: builds the mesh shaders and carries the state of one drawing
// batch (beginDrawMeshes to endDrawMeshes) that their passes share.
class IStandardMeshShaderBuilder : public rend::ISubShaderBuilder {
public:
    static constexpr unsigned int IID = IID_IStandardMeshShaderBuilder;
    using BaseInterface = rend::ISubShaderBuilder;

    // noStates: the passes only bind textures (silhouettes, sky).
    virtual void beginDrawMeshes(rend::IRenderView* view, bool noStates) = 0;
    virtual void endDrawMeshes() = 0;
    virtual void setLightDirection(const Vec3& direction) = 0;
    virtual void setLightColor(const Vec3& colour) = 0;
    virtual void setAmbientColor(const Vec3& colour) = 0;
    // The object lightmap of the mesh drawn next (no reference held).
    virtual void setLightmap(rend::ITexture* lightmap) = 0;
    virtual void setTransparentEnable(bool on) = 0;
    virtual void setLightmapEnable(bool on) = 0;
    virtual bool getLightmapEnable() = 0;

protected:
    ~IStandardMeshShaderBuilder() = default;
};

// The geometry module's singleton; null while there is none.
extern IStandardMeshRenderer* standardMeshRenderer;

}  // namespace quor::tal2::geom
