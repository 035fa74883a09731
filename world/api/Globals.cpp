// The world's global slots: the class manager creates the singletons into them at start-up; the decal
// manager is set by the application that makes it, the sound object manager by the sound module, the
// objective manager by the game at an objective-mode level load (made by the factory the game-object
// module installs), the authority by the game server while it runs. The physics statistics live here too,
// for the renderer setup's display.
#include "world/api/IAuthority.h"
#include "world/api/IDecalEmitter.h"
#include "world/api/ILodObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IObjectiveManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayer.h"
#include "world/api/IPortalManager.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/ISoundObject.h"
#include "world/api/ISpawnPointManager.h"
#include "world/api/SpawnNeighbours.h"
#include "world/api/PhysicsStatistics.h"
#include "world/api/WorldPref.h"

namespace quor::tal2 {

float WorldPref::mFrameTime = 0;
unsigned int WorldPref::mTickCount = 0;
double WorldPref::mWorldTime = 0.0;
float WorldPref::mWorldMapSizeX = 4096.0f;
float WorldPref::mWorldMapSizeZ = 4096.0f;
int WorldPref::mWorldMapIntSizeX = 4096;
int WorldPref::mWorldMapIntSizeZ = 4096;

}  // namespace quor::tal2

namespace quor::tal2::world {

IObjectManager* objectManager = nullptr;
IObjectTemplateManager* objectTemplateManager = nullptr;
IPlayerManager* playerManager = nullptr;
IPhysicsSystem* basicPhysicsSystem = nullptr;
IPhysicsNodeManager* physicsNodeManager = nullptr;
ISpawnPointManager* spawnPointManager = nullptr;
IResponsePhysicsManager* responsePhysicsManager = nullptr;
ILodSelectorTemplateManager* lodSelectorTemplateManager = nullptr;
IPortalManager* portalManager = nullptr;
IDecalManager* decalManager = nullptr;
ISoundObjectManager* soundObjectManager = nullptr;
PhysicsStatistics physicsStatistics;
IObjectiveManager* objectiveManager = nullptr;
IObjectiveManagerFactory* objectiveManagerFactory = nullptr;
FindEntryPointFunction GWfindEntryPoint = nullptr;
IAuthority* authority = nullptr;
ControlPointGroupFunction controlPointSpawnGroupId = nullptr;

IObjectManagerForImpl* getObjectManagerForImpl() {
    // Asked each time rather than cached: the singleton may be replaced.
    if (!objectManager)
        return nullptr;
    return static_cast<IObjectManagerForImpl*>(objectManager->queryInterface(IID_IObjectManagerForImpl));
}

}  // namespace quor::tal2::world
