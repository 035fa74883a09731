#pragma once
// What the object administration reads of weapon templates (class 38036): the template of the projectile
// they fire, which a saved weapon is followed by.
#include "core/IBase.h"
#include "core/Random.h"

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

    // The holder's recoil: whether a shot kicks, the upward and sideways kicks, and whether the aim
    // comes back afterwards.
    virtual bool getHasRecoilForce() { return false; }
    virtual const RandomDistribution& getRecoilForceUp() { return noRecoil(); }
    virtual const RandomDistribution& getRecoilForceLeftRight() { return noRecoil(); }
    virtual bool getGoBackOnRecoil() { return false; }

protected:
    ~IFireArmsTemplate() = default;

private:
    static const RandomDistribution& noRecoil() {
        static const RandomDistribution none{CRD_NONE, 0.0f, 0.0f, false, {}};
        return none;
    }
};

}  // namespace quor::tal2::world
