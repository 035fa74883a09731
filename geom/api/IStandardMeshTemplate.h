#pragma once
// The standard and animated mesh templates (one .sm file shared by all instances), the renderer that
// keeps every live mesh instance, and the shader builder a template takes from the shader manager.
#include "geom/api/IGeometry.h"

#include <string>

namespace quor::tal2::rend {
class IRenderView;
class IRenderContext;
}

namespace quor::tal2::geom {

inline constexpr unsigned int IID_IStandardMeshTemplate = 0x43B6C2FE;
inline constexpr unsigned int IID_IAnimatedMeshTemplate = 0x0D73939F;
inline constexpr unsigned int IID_IStandardMeshRenderer = 0x822B03FF;
inline constexpr unsigned int IID_IStandardMeshShaderBuilder = 0x00BB4075;
inline constexpr unsigned int CID_StandardMeshTemplate = 0x838F54FD;
inline constexpr unsigned int CID_AnimatedMeshTemplate = 0x870CA650;

// How many LOD distances a template keeps, and so how many LODs a mesh file may hold.
inline constexpr unsigned int kMaxMeshLods = 10;

class IStandardMeshTemplate : public IGeometryTemplate {
public:
    static constexpr unsigned int IID = IID_IStandardMeshTemplate;
    using BaseInterface = IGeometryTemplate;

    // The .sm file's name, without folder and extension; read at the next build.
    virtual void setFile(const std::string& name) = 0;
    virtual const std::string& getFile() = 0;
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
    virtual void setSkin(const std::string& name) = 0;

protected:
    ~IAnimatedMeshTemplate() = default;
};

// Every live mesh instance registers here for its whole life; drawing goes through drawMesh.
class IStandardMeshRenderer : public IBase {
public:
    static constexpr unsigned int IID = IID_IStandardMeshRenderer;

    virtual void addMesh(IStandardMesh* mesh) = 0;
    virtual void removeMesh(IStandardMesh* mesh) = 0;
    // Files the mesh for the pass its alpha, field of view and template decide.
    virtual void drawMesh(IStandardMesh* mesh, rend::IRenderView* view, rend::IRenderContext* context) = 0;

protected:
    ~IStandardMeshRenderer() = default;
};

// The "StandardMesh" sub-shader builder (a rend::ISubShaderBuilder that also answers this).
class IStandardMeshShaderBuilder : public IBase {
public:
    static constexpr unsigned int IID = IID_IStandardMeshShaderBuilder;

protected:
    ~IStandardMeshShaderBuilder() = default;
};

// The geometry module's singleton; null while there is none.
extern IStandardMeshRenderer* standardMeshRenderer;

}  // namespace quor::tal2::geom
