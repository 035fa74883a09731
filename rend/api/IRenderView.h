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

    virtual float getViewDistance() = 0;
    virtual void setViewDistance(float distance) = 0;
    virtual float getNearPlane() = 0;
    // Radians.
    virtual float getFieldOfView() = 0;
    virtual void setFieldOfView(float fov) = 0;
    // Height over width of the view.
    virtual float getAspect() = 0;
    virtual void setAspect(float aspect) = 0;
    // The factor a player's own field of view puts on distances (1 without one).
    virtual float getFieldOfViewModifier() = 0;
    virtual const Mat4& getProjectionMatrix() = 0;
    // The inverse of the camera transformation.
    virtual const Mat4& getViewMatrix() = 0;
    virtual void setPlayerDefinedFOVEnabled(bool enabled) = 0;
    // The player chose the field of view himself: the frame leaves it as it is.
    virtual bool getPlayerDefinedFOVEnabled() = 0;
    // Its translation is the eye.
    virtual const Mat4& getTransformation() = 0;
    virtual const Frustum& getFrustum() = 0;
    // Setting up a view of one's own (made by CID_RenderView).
    virtual void setTransformation(const Mat4& transformation) = 0;
    virtual void setNearPlane(float distance) = 0;
    // 1: orthographic, of the given width and height.
    virtual void setProjectionType(int type) = 0;
    virtual void setOrthoWidth(float width) = 0;
    virtual void setOrthoHeight(float height) = 0;
    // A local player's view: the part of the screen it covers, as fractions x, y, width and height. Added
    // later than the rest, so they have neutral bodies (the whole screen).
    virtual void setViewPort(float, float, float, float) {}
    virtual void getViewPort(float& x, float& y, float& width, float& height) {
        x = y = 0.0f;
        width = height = 1.0f;
    }

protected:
    ~IRenderView() = default;
};

inline constexpr unsigned int IID_IShadowRenderContext = 0xEBBB18FB;
inline constexpr unsigned int IID_ISilhouetteRenderContext = 0xDF868DFB;
inline constexpr unsigned int IID_IReplaceShaderContext = 0xEBBB18FA;

// What a geometry draws into; passed through to the geometries' draw.
class IRenderContext : public IBase {
public:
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

// The main render view; null while there is none.
extern IRenderView* renderView;

}  // namespace quor::tal2::rend
