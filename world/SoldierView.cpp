/*
 * Gives the soldier view of an object, checking its template's class id before the cast.
 */
#include "world/ISoldierView.h"

#include "world/IObject.h"
#include "world/IObjectTemplate.h"
#include "world/SimpleObjectTemplate.h"

namespace quor::tal2::world {

ISoldierView* getSoldierView(IObject* object) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    if (!objectTemplate || objectTemplate->getClassID() != CID_GWSoldierTemplate)
        return nullptr;
    // Still null if the object does not implement ISoldierView.
    return dynamic_cast<ISoldierView*>(object);
}

}  // namespace quor::tal2::world
