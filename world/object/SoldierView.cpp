#include "world/api/ISoldierView.h"

#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/template/SimpleObjectTemplate.h"

namespace quor::tal2::world {

ISoldierView* getSoldierView(IObject* object) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    if (!objectTemplate || objectTemplate->getClassID() != CID_GWSoldierTemplate)
        return nullptr;
    return dynamic_cast<ISoldierView*>(object);
}

}  // namespace quor::tal2::world
