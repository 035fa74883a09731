#pragma once
// The object administrator's object scripts: the level's objects (and the spawners' objects and templates)
// saved into the level's folder, and loaded again (tools/api/IObjectTemplateAdm.h says what each writes).
#include "io/api/GamePath.h"

#include <string>

namespace quor::tal2::tool {

class IObjectTemplateAdm;
struct SpawnKinds;

namespace scripts {

// saveVehicles: also the objects that players control.
bool saveAllObjects(const io::GamePath& file, const SpawnKinds& kinds, bool saveVehicles);
bool saveAllSpawners(bool saveVehicles);
// IObjectTemplateAdm::saveLevel.
bool saveLevel();
void saveSpawners(const SpawnKinds& kinds, bool saveVehicles);
// Through the administrator, which deletes the objects and chooses none afterwards.
bool loadAllObjects(IObjectTemplateAdm& administrator, const io::GamePath& file, const std::string& folder);

}  // namespace scripts
}  // namespace quor::tal2::tool
