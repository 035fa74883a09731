#pragma once
// The renderer's camera view and drawing context, as far as the world's drawing and queries use them.
#include "core/IBase.h"
#include "core/Matrix4.h"

#include <string>

namespace quor::tal2 {
class Frustum;
}

namespace quor::tal2::rend {

inline constexpr unsigned int IID_IRenderView = 500030;
inline constexpr unsigned int CID_RenderView = 0xB02C400;

class IRenderView : public IBase {
public:
    static constexpr unsigned int IID = IID_IRenderView;

    // A local player's view: the part of the screen it covers, as fractions x, y, width and height.
    virtual void setViewPort(const Vec4& viewPort) = 0;
    virtual const Vec4& getViewPort() = 0;
    // Radians, the full vertical angle.
    virtual void setFieldOfView(float fov) = 0;
    virtual float getFieldOfView() = 0;
    // The first field of view any view of the process was given.
    virtual float getStartFieldOfView() = 0;
    // How much narrower the view is than the starting one (1 at the start), and its inverse.
    virtual float getFieldOfViewModifier() = 0;
    virtual float getInverseFieldOfViewModifier() = 0;
    virtual void setNearPlane(float distance) = 0;
    virtual float getNearPlane() = 0;
    // The far plane lies this far beyond the near plane.
    virtual void setViewDistance(float distance) = 0;
    virtual float getViewDistance() = 0;
    // Height over width of the view.
    virtual void setAspect(float aspect) = 0;
    virtual float getAspect() = 0;
    // 1: orthographic, of the given width and height.
    virtual void setProjectionType(int type) = 0;
    virtual int getProjectionType() = 0;
    virtual void setOrthoWidth(float width) = 0;
    virtual float getOrthoWidth() = 0;
    virtual void setOrthoHeight(float height) = 0;
    virtual float getOrthoHeight() = 0;
    // Rows right, up, forward and the eye's position in world space.
    virtual void setTransformation(const Mat4& transformation) = 0;
    virtual const Mat4& getTransformation() = 0;
    // The inverse of the transformation.
    virtual const Mat4& getViewMatrix() = 0;
    virtual const Mat4& getProjectionMatrix() = 0;
    virtual const Mat4& getProjectionMatrixTranspose() = 0;
    // In world space.
    virtual const Frustum& getFrustum() = 0;
    // A new view with this one's settings, one reference for the caller.
    virtual IRenderView* clone() = 0;
    // The player chose the field of view himself: the frame leaves it as it is.
    virtual void setPlayerDefinedFOVEnabled(bool enabled) = 0;
    virtual bool getPlayerDefinedFOVEnabled() = 0;

protected:
    ~IRenderView() = default;
};

inline constexpr unsigned int IID_IRenderContext = 0x6C7299FD;
inline constexpr unsigned int IID_IShadowRenderContext = 0xEBBB18FB;
inline constexpr unsigned int IID_ISilhouetteRenderContext = 0xDF868DFB;
inline constexpr unsigned int IID_IReplaceShaderContext = 0xEBBB18FA;

// What a geometry draws into; passed through to the geometries' draw.
class IRenderContext : public IBase {
public:
    static constexpr unsigned int IID = IID_IRenderContext;
    using BaseInterface = IBase;

    // The context's kind: the interface id of its variant (shadow, silhouette, replace-shader).
    virtual unsigned int getType() = 0;

protected:
    ~IRenderContext() = default;
};

class IShader;

// A context that draws every geometry with a shader of its choosing in place of the geometry's own.
class IReplaceShaderContext : public IRenderContext {
public:
    static constexpr unsigned int IID = IID_IReplaceShaderContext;
    using BaseInterface = IRenderContext;

    // The shader to draw the geometry with (its own named shader given), or null; no reference added.
    virtual IShader* getShader(IBase* geometry, const std::string& name, IShader* own) = 0;

protected:
    ~IReplaceShaderContext() = default;
};

// The context geometries draw into a projected shadow's texture with: they draw their shadow form, in the
// colour the caller's states give.
class IShadowRenderContext : public IReplaceShaderContext {
public:
    static constexpr unsigned int IID = IID_IShadowRenderContext;
    using BaseInterface = IReplaceShaderContext;

protected:
    ~IShadowRenderContext() = default;
};

// The main render view; null while there is none.
extern IRenderView* renderView;

}  // namespace quor::tal2::rend
