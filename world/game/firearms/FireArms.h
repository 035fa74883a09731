#pragma once
// FireArms: the weapon object of a firearm template. It sits in the object tree under what carries it (a
// soldier's hand-held weapon, a vehicle or a vehicle part), keeps its magazines, timers, heat and deviation,
// fires projectiles, reloads and zooms.
#include "world/api/IFireArms.h"
#include "world/game/bundle/AnimatedBundle.h"
#include "world/game/firearms/FireArmsTemplate.h"

namespace quor::tal2::world {

class FireArms : public AnimatedBundle, public IFireArms {
public:
    explicit FireArms(const FireArmsTemplate* objectTemplate);
    ~FireArms() override;

    IBase* queryInterface(unsigned int iid) override;

    void updateDeviation(bool moving) override;

    const FireArmsTemplate* getFireArmsTemplate() const { return mTemplate; }

private:
    const FireArmsTemplate* mTemplate;
};

}  // namespace quor::tal2::world
