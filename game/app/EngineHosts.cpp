/*
 * Answers the engine libraries' questions from the application, the current game and its server.
 * install puts this object into the libraries' host slots, after which calls arrive through their
 * interfaces. It keeps no state of its own: each answer is read from the globals at the time of
 * the call, so a game or server may come and go while the slots stay filled. When the object asked
 * for is absent, the call gives a neutral value or does nothing.
 */
#include "game/app/EngineHosts.h"

#include "game/ai/api/AITemplates.h"
#include "game/api/GameTemplateKinds.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IArmor.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/ISetup.h"
#include "game/api/IGameViewHost.h"
#include "game/api/SimulationRate.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "game/rules/spawn/GWSpawnPointTemplate.h"
#include "platform/mac/D3D8Types.h"
#include "world/api/IObject.h"

#include <initializer_list>

namespace quor::gw {

using namespace quor::tal2;

void EngineHosts::install(bool on) {
    fill(geom::geomHost, on);
    fill(fx::fxHost, on);
    fill(tool::toolHost, on);
    fill(io::networkHost, on);
    installProgramHosts(on);
}

unsigned int EngineHosts::getMipFilter() { return setup ? setup->getMipFilter() : D3DTEXF_LINEAR; }

void EngineHosts::requestQuit() {
    if (setup)
        setup->setQuit(true);
}

std::string EngineHosts::getLanguage() { return setup ? setup->getLanguageStr() : std::string(); }

std::string EngineHosts::getLevelPath() { return game ? game->getGameLevelPath() : std::string(); }

float EngineHosts::getMipMapBias() { return setup ? setup->getMipMapBias() : 0.0f; }

// The fallback is 1 and not 0 because this is a factor: without an application the effects keep
// their full intensity.
float EngineHosts::getIntensityScale() { return setup ? setup->getIntensityScale() : 1.0f; }

float EngineHosts::getSimulationRate() { return g_simulationFps; }

world::IObject* EngineHosts::spawnEffect(const world::IObjectTemplate* effect, const Pos3& position,
    const Vec3& angles) {
    // Null while no game runs, so the caller has to expect an effect that was not made.
    return game ? game->spawnObject(effect, position, angles) : nullptr;
}

std::optional<float> EngineHosts::getDamage(world::IObject* object) {
    auto* armor =
        object ? static_cast<world::IArmor*>(object->queryComponent(world::IID_IArmor, world::IID_IArmor)) : nullptr;
    // No value means there is no object or it has no armour, which differs from 0, an armoured
    // object without damage.
    if (!armor)
        return std::nullopt;
    // The damage is the lost share of the hit points: 30 left of 120 gives 1 - 0.25 = 0.75.
    return 1.0f - armor->getHitPoints() / armor->getMaxHitPoints();
}

unsigned int EngineHosts::getSpawnPointTemplateClass() { return CID_GWSpawnPointTemplate; }

bool EngineHosts::getSpawnPointIds(const world::IObjectTemplate* objectTemplate, int& group, unsigned int& spawnId) {
    // The class id is compared first, so templates of other classes are turned away without a
    // dynamic_cast. On false, group and spawnId keep the values the caller gave them.
    const auto* spawnPoint = objectTemplate && objectTemplate->getClassID() == CID_GWSpawnPointTemplate
                                 ? dynamic_cast<const GWSpawnPointTemplate*>(objectTemplate)
                                 : nullptr;
    if (!spawnPoint)
        return false;
    group = spawnPoint->spawnSettings().group;
    spawnId = spawnPoint->spawnSettings().spawnId;
    return true;
}

void EngineHosts::renderSpawnPointLines() {
    if (IGWSpawnPointManager* manager = getGWSpawnPointManager())
        manager->renderLines();
}

rend::IRenderView* EngineHosts::getPlayerView(world::IPlayer* player) {
    // The player is looked up only while a game exists. A player that yields no game player has no
    // view, and the answer is null.
    IGWPlayer* gamePlayer = game ? getGWPlayer(player) : nullptr;
    return gamePlayer ? gamePlayer->getRenderView() : nullptr;
}

world::IObject* EngineHosts::spawnObject(const world::IObjectTemplate* objectTemplate, const Pos3& position,
    const Vec3& rotation) {
    return game ? game->spawnObject(objectTemplate, position, rotation) : nullptr;
}

void EngineHosts::destroyObject(world::IObject* object) {
    if (game)
        game->destroyObject(object);
}

void EngineHosts::getBotTemplateFiles(std::vector<std::string>& files) {
    // The list takes the manager pointers as they are at this call, and those not set up are
    // passed over. All write to the same vector, which is not cleared here.
    for (ai::UsedTemplateFiles* bots : std::initializer_list<ai::UsedTemplateFiles*>{ai::aiTemplateManager,
             ai::aiTemplatePlugInManager, ai::kitTemplateManager, ai::weaponTemplateManager})
        if (bots)
            bots->getAllUsedTemplateFiles(files);
}

void EngineHosts::disablePhysics(world::IObject* object, bool includeControlObjects) {
    // The full name reaches the free function of the game rules. Unqualified, the call would find
    // this method and recurse without end.
    quor::gw::disablePhysics(object, includeControlObjects);
}

// The application answers for the window's messages (its loop handles them); a tool holding the main loop, the ray
// tracer's trace, asks it between batches so that a typed key or the close button reaches it.
void EngineHosts::handleWinMessages() {
    // The cast asks whether the application also is a view host. One that is not, or a null setup,
    // gives null, and the call does nothing.
    if (auto* host = dynamic_cast<IGameViewHost*>(setup))
        host->handleWinMessages();
}

void EngineHosts::addStaticGhost(io::NetworkableDescriptor* descriptor) {
    // Without a server the descriptor is not kept for later, so a server started afterwards does
    // not learn of it from here. The same holds for the two calls below.
    if (IGameServer* server = getGameServer())
        server->addStaticGhost(descriptor);
}

void EngineHosts::addScopableGhost(io::NetworkableDescriptor* descriptor) {
    if (IGameServer* server = getGameServer())
        server->addScopableGhost(descriptor);
}

void EngineHosts::removeGhost(io::NetworkableDescriptor* descriptor) {
    if (IGameServer* server = getGameServer())
        server->removeGhost(descriptor);
}

}  // namespace quor::gw
