#pragma once
// What the object administration reads of weapon templates (class 38036): the template of the projectile
// they fire, which a saved weapon is followed by.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::world {

inline constexpr unsigned int IID_IFireArmsTemplate = 50511;

class IFireArmsTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_IFireArmsTemplate;

    // The projectile template's name (ObjectTemplate.projectileTemplate); empty when none is set.
    virtual const std::string& getProjectileTemplate() = 0;
    // Zooming shows the scope in place of arms and weapon.
    virtual bool getUseScope() { return false; }
    // The field of view while zoomed; zooming works only above 0.
    virtual float getZoomFov() { return -1.0f; }

protected:
    ~IFireArmsTemplate() = default;
};

}  // namespace quor::tal2::world
