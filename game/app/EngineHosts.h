#pragma once
// The game's answers to what the engine libraries import from it (their host headers: the renderer's mip filter
// and quit, the menus' language, geometry's level folder, mip filter and bias, the effects' intensity, rate,
// spawn effects and armour damage, the tools' level folder and spawn point class, the network manager's ghost
// scoping), read from the application, the current game and its server as each question comes. The module
// table fills the libraries' slots with it while its modules run; the server's build leaves the renderer's and
// the menus' slots empty, as it has neither.
#include "fx/api/FxHost.h"
#include "geom/api/GeomHost.h"
#include "io/api/NetworkHost.h"
#include "menu/api/MenuHost.h"
#include "rend/api/RenderHost.h"
#include "tools/api/ToolHost.h"

namespace quor::gw {

class EngineHosts final : public quor::tal2::rend::IRenderHost,
                          public quor::tal2::menu::IMenuHost,
                          public quor::tal2::geom::IGeomHost,
                          public quor::tal2::fx::IFxHost,
                          public quor::tal2::tool::IToolHost,
                          public quor::tal2::io::INetworkHost {
public:
    EngineHosts() = default;
    ~EngineHosts() { install(false); }
    EngineHosts(const EngineHosts&) = delete;
    EngineHosts& operator=(const EngineHosts&) = delete;

    // Fills the slots (on) or empties those that still hold it (off).
    void install(bool on);

    unsigned int getMipFilter() override;
    void requestQuit() override;
    std::string getLanguage() override;
    std::string getLevelPath() override;
    float getMipMapBias() override;
    float getIntensityScale() override;
    float getSimulationRate() override;
    quor::tal2::world::IObject* spawnEffect(const quor::tal2::world::IObjectTemplate* effect,
        const quor::tal2::Pos3& position, const quor::tal2::Vec3& angles) override;
    std::optional<float> getDamage(quor::tal2::world::IObject* object) override;
    unsigned int getSpawnPointTemplateClass() override;
    bool getSpawnPointIds(const quor::tal2::world::IObjectTemplate* objectTemplate, int& group,
        unsigned int& spawnId) override;
    void renderSpawnPointLines() override;
    quor::tal2::rend::IRenderView* getPlayerView(quor::tal2::world::IPlayer* player) override;
    quor::tal2::world::IObject* spawnObject(const quor::tal2::world::IObjectTemplate* objectTemplate,
        const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation) override;
    void destroyObject(quor::tal2::world::IObject* object) override;
    void getBotTemplateFiles(std::vector<std::string>& files) override;
    void disablePhysics(quor::tal2::world::IObject* object, bool includeControlObjects) override;
    void handleWinMessages() override;
    void addStaticGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override;
    void addScopableGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override;
    void removeGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override;

private:
    // The program's own rows: the renderer's and the menus' slots in the game (game/app/client/), none in the
    // server (game/app/server/).
    void installProgramHosts(bool on);

    // Fills the slot with this host, or empties it while it still holds this host.
    template <class Host>
    void fill(Host*& slot, bool on) {
        if (on)
            slot = this;
        else if (slot == this)
            slot = nullptr;
    }
};

}  // namespace quor::gw
