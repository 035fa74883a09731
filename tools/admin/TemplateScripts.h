#pragma once
// The object administrator's template scripts: saving templates with their parts into the files they
// belong in, and loading every template again (tools/api/IObjectTemplateAdm.h says what each writes).
#include "io/api/GamePath.h"

#include <string>

namespace quor::tal2::world {
class IObjectTemplate;
}

namespace quor::tal2::tool {

class IObjectTemplateAdm;
struct SpawnKinds;

namespace scripts {

bool saveTemplate(const world::IObjectTemplate* objectTemplate);
bool saveTemplateToFile(const std::string& templateName);
bool saveTemporaryVehicleTemplate(const world::IObjectTemplate* objectTemplate);
bool saveAllTemplates(const io::GamePath& file);
bool saveAllSpawnTemplates(const io::GamePath& file, const SpawnKinds& kinds);
void saveAllEffects();
int saveTemplateTreeStructure(const std::string& templateName, const io::GamePath& file);
// Through the administrator, which deletes the templates and chooses none afterwards.
bool loadAllTemplates(IObjectTemplateAdm& administrator, const io::GamePath& file, const std::string& folder);

}  // namespace scripts
}  // namespace quor::tal2::tool
