#pragma once
// The part of an active kit part's template (class 38076) that the soldier asks which upper-body state
// replaces its pose's base state. Those templates derive from it, so it is reached from the template by a cast.
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"

#include <string>

namespace quor::tal2::world {

class IActiveKitPartTemplate {
public:
    // The fall-back state for the soldier's lower-body flags and state bits: false, out unchanged, when none.
    virtual bool fallBackAnimOverride(std::string& out, unsigned int asmFlags, unsigned short stateBits) const = 0;

protected:
    ~IActiveKitPartTemplate() = default;
};

// The active kit part template behind the object, or null.
inline const IActiveKitPartTemplate* getActiveKitPartTemplate(IObject* object) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    if (!objectTemplate || objectTemplate->getClassID() != CID_ActiveKitPartTemplate)
        return nullptr;
    return dynamic_cast<const IActiveKitPartTemplate*>(objectTemplate);
}

// The active kit part object as a kit it belongs to meets it when the kit is dropped.
class IActiveKitPart {
public:
    // The kit is dropped: the part stops what it plays.
    virtual void handleDrop() = 0;

protected:
    ~IActiveKitPart() = default;
};

// The active kit part behind the object, or null.
inline IActiveKitPart* getActiveKitPart(IObject* object) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    if (!objectTemplate || objectTemplate->getClassID() != CID_ActiveKitPartTemplate)
        return nullptr;
    return dynamic_cast<IActiveKitPart*>(object);
}

}  // namespace quor::tal2::world
