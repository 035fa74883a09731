#pragma once
// A skeleton-driven bundle (turret, flag, weapon) as soldiers, weapons and control points reach it: they set
// its bones, its animation state and its geometry.
#include "core/IBase.h"
#include "core/Matrix4.h"
#include "world/api/IObject.h"

#include <string>

namespace quor::tal2::world {

inline constexpr unsigned int IID_IAnimatedBundle = 50334;

class IAnimatedBundle : public IBase {
public:
    static constexpr unsigned int IID = IID_IAnimatedBundle;
    using BaseInterface = IBase;

    // The bone's local matrix; nothing without a skeleton or for a bone outside it.
    virtual void setRelativeBoneTransform(int bone, const Mat4& transform) = 0;
    // The bone's post-absolute transformation; nothing without a skeleton or for a bone outside it.
    virtual void setPostAbsoluteBoneTransform(int bone, const Mat4& transform) = 0;
    // The state of that name of the active animation state machine; an unknown name does nothing.
    virtual void setAnimationState(const std::string& name) = 0;
    virtual void setAnimationState(int state) = 0;
    // The geometry of that template name; the empty name hides the object.
    virtual void setGeometry(const std::string& name) = 0;

protected:
    ~IAnimatedBundle() = default;
};

// The object as an animated bundle, or null (also for null).
inline IAnimatedBundle* asAnimatedBundle(IObject* object) {
    return object ? static_cast<IAnimatedBundle*>(object->queryInterface(IID_IAnimatedBundle)) : nullptr;
}

}  // namespace quor::tal2::world
