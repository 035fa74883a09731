/*
 * Finds an object's soldier view by its template kind, through the shared kind cast.
 */
#include "world/api/ISoldierView.h"

#include "world/api/GameObjectKinds.h"
#include "world/api/ObjectKindCast.h"

namespace quor::tal2::world {

ISoldierView* getSoldierView(IObject* object) { return objectOfKind<ISoldierView>(object, CID_GWSoldierTemplate); }

}  // namespace quor::tal2::world
