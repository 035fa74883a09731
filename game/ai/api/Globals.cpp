// The bots' global slots: the AI module's singletons (filled from its singleton list), and the instance slots
// that the AI's objects fill and empty themselves while they exist.
#include "game/ai/api/AIMeshRendering.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/BotMorals.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/api/IAIDebugTool.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIMeshLoader.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/ai/api/IAIRadio.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAISettingsModifier.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/ISAI.h"

namespace quor::gw::ai {

// The module's singletons.
IInformationManager* informationManager = nullptr;
IAIConsole* aiConsole = nullptr;
AITemplateManager* aiTemplateManager = nullptr;
AITemplatePlugInManager* aiTemplatePlugInManager = nullptr;
WeaponTemplateManager* weaponTemplateManager = nullptr;
KitTemplateManager* kitTemplateManager = nullptr;
IBotBehaviourManager* botBehaviourManager = nullptr;
IAISettings* aiSettings = nullptr;
ISmartFunctionContainer* smartFunctionContainer = nullptr;

// The interfaces' instances.
IAIMain* aiMain = nullptr;
// Distinct from aiSettingsModifier and the other slots below: assigning or emptying one slot
// changes no other, even where one object stands behind two of them, so each has to be set and
// cleared by itself.
IAITimer* aiTimer = nullptr;
IAISettingsModifier* aiSettingsModifier = nullptr;
IAIPathfinding* aiPathfinding = nullptr;
IAIPathfindingSetup* aiPathfindingSetup = nullptr;
IAIDebugRenderer* aiDebugRenderer = nullptr;

// The other parts of the AI.
IAICollisionHandler* aiCollisionHandler = nullptr;
IAIStrategicObjectManager* aiStrategicObjectManager = nullptr;
IAILandingZoneManager* aiLandingZoneManager = nullptr;
IAILODManager* aiLODManager = nullptr;
IStrategyManager* strategyManager = nullptr;
IBotManager* botManager = nullptr;
IBotManagerModifier* botManagerModifier = nullptr;
IBotPlacementManager* botPlacementManager = nullptr;
IBotSpawner* botSpawner = nullptr;
// IAIDebugTool has a protected destructor, so a tool cannot be deleted through this slot or the
// next; whoever made it has to end it through its own class.
IAIDebugTool* toolDebugPathfinding = nullptr;
IAIDebugTool* toolDebugSensing = nullptr;
IAIMeshLoader* aiMeshLoader = nullptr;
IAIRadio* aiRadio = nullptr;
IAIEnvironment* aiEnvironment = nullptr;

// The creation hooks of the parts the AI main object and the settings own; each owner fills its own.
IAICollisionHandler* (*createAICollisionHandler)() = nullptr;
// The null here is a constant initialiser, in place before any constructor or dynamic initialiser
// of the program runs. A part can therefore fill its hook during start-up without this definition
// overwriting it later. Calling a hook that is still null is undefined, so test it first.
IAIPathfinding* (*createAIPathfinding)() = nullptr;
IAIDebugRenderer* (*createAIDebugRenderer)() = nullptr;
IBotManager* (*createBotManager)() = nullptr;
IAIEnvironment* (*createAIEnvironment)() = nullptr;
IAIRadio* (*createAIRadio)() = nullptr;
void (*initAIRenderUtil)() = nullptr;
void (*initAIMeshRendering)(IAIPathfinding*) = nullptr;
void (*cleanUpAIMeshRendering)() = nullptr;
void (*renderAIMeshes)(quor::tal2::rend::IRenderView*) = nullptr;
ISAI* (*ISAI::create)(int, int, int, const quor::tal2::Vec2&, const quor::tal2::Vec2&) = nullptr;
// The count travels as an unsigned char, so it holds 0 to 255; an argument of 256 would arrive as
// 0.
void (*setBotNBehaviours)(unsigned char) = nullptr;
// The pointer carries no length, so the array has to hold as many weights as the receiver reads.
void (*setBotBasicWeights)(float*) = nullptr;
IAILODManager* (*createAILODManager)(float, float) = nullptr;

// The debug displays' own makers.
IAIMeshLoader* (*createAIMeshLoader)() = nullptr;

// What the console makes for the bots, through the makers their parts fill.
WaypointList* (*makeWPMoveTo)(float, unsigned int, const std::list<quor::tal2::Pos3>&, int) = nullptr;
WaypointList* (*makeWPPatrol)(float, unsigned int, const std::list<quor::tal2::Pos3>&) = nullptr;
WaypointList* (*makeWPAltitudeMoveTo)(float, float, float, unsigned int, const std::list<quor::tal2::Pos3>&) = nullptr;
// Same signature as makeWPAltitudeMoveTo, so filling one hook with the other's maker compiles
// without complaint.
WaypointList* (*makeWPAltitudePatrol)(float, float, float, unsigned int, const std::list<quor::tal2::Pos3>&) = nullptr;
WaypointList* (*makeWPEmpty)(const quor::tal2::Pos3&) = nullptr;
WaypointList* (*makeWPMoveToAreas)(float, unsigned int, const AreaWaypoints&) = nullptr;
WaypointList* (*makeWPBeachLanding)(IAILandingZone*, float, int, Bot*) = nullptr;
// Search type and the plain int stand side by side with the same type; the compiler does not
// notice them swapped.
WaypointList* (*makeWPMoveToBeachLanding)(IAILandingZone*, float, int, int, const AreaWaypoints&, Bot*) = nullptr;
// The count is an unsigned short: 65537 states would arrive as 1.
BotMoral* (*makeBotMoral)(unsigned short, float*, float**, bool*) = nullptr;
BotMoralAdmin* (*makeBotMoralAdmin)(unsigned short, BotMoral**, float*) = nullptr;

// The map is built on the first call, so makers can be registered from static initialisers of
// other source files in whatever order those run. Every caller gets the same map by reference.
// Look names up with find, since operator[] adds an entry for an unknown name.
std::map<std::string, BAPEntryMaker>& bapEntryMakers() {
    static std::map<std::string, BAPEntryMaker> makers;
    return makers;
}

}  // namespace quor::gw::ai
