// The bots' global slots, filled by the bots' module while the AI runs.
#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIDebugTool.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIMeshLoader.h"
#include "game/ai/api/IAISettingsModifier.h"
#include "game/ai/api/IAITimer.h"

namespace quor::gw::ai {

IAIMain* aiMain = nullptr;
IAISettingsModifier* aiSettingsModifier = nullptr;
AITemplateManager* aiTemplateManager = nullptr;
AITemplatePlugInManager* aiTemplatePlugInManager = nullptr;
KitTemplateManager* kitTemplateManager = nullptr;
WeaponTemplateManager* weaponTemplateManager = nullptr;
IAICollisionHandler* aiCollisionHandler = nullptr;
IAIStrategicObjectManager* aiStrategicObjectManager = nullptr;
IAIDebugTool* toolDebugPathfinding = nullptr;
IAIDebugTool* toolDebugSensing = nullptr;
IAITimer* aiTimer = nullptr;
IAIMeshLoader* aiMeshLoader = nullptr;

}  // namespace quor::gw::ai
