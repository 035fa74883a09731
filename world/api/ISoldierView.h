#pragma once
// The part of the game's soldier (template class 38035) that cameras drive: its camera shake and its
// first- or third-person display. Soldier objects derive from it, so it is reached from the object by
// a cast.
#include "core/Matrix4.h"

namespace quor::tal2::world {

class IObject;

class ISoldierView {
public:
    // The state its template names for the trigger, with two factors; trigger -1 resets the shake.
    virtual void triggerCameraShake(int trigger, float first, float second) = 0;
    // The state of the second shake.
    virtual void triggerCameraShake(int state) = 0;
    // Advances both shakes and recomputes the shake transformation.
    virtual void updateCameraShake(float timeStep) = 0;
    virtual const Mat4& getCameraShakeTransformation() = 0;
    virtual void setFirstPerson(bool firstPerson) = 0;
    // Water hurts a soldier only while it swims.
    virtual bool isSwimming() = 0;
    // The last object the soldier collided with; none while the soldier keeps no record of its contacts.
    virtual IObject* getContactObject() { return nullptr; }

protected:
    ~ISoldierView() = default;
};

// The soldier behind the object (one of template class 38035), or null.
ISoldierView* getSoldierView(IObject* object);

}  // namespace quor::tal2::world
