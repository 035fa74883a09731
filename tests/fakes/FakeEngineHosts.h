#pragma once
// The game as the engine libraries meet it through their host slots, filled for the fake's life: the settings
// the test sets (mip filter, language, level folder, mip-map bias, intensity scale, simulation rate, the spawn
// point class, each object's armour damage, the view of each player), and a log of what it is asked to do
// ("game.requestQuit", "game.spawnEffect rock 2/3/4 90/90/90", "game.spawnObject jeep 2/3/4 0/0/0",
// "game.destroyObject jeep", "game.disablePhysics jeep 1", "game.addStaticGhost 513", "game.removeGhost 513"). A
// spawned effect or object is the one makeSpawned gives (none without it); a destroyed object is destroyed.
#include "fx/api/FxHost.h"
#include "geom/api/GeomHost.h"
#include "io/api/NetworkHost.h"
#include "menu/api/MenuHost.h"
#include "rend/api/RenderHost.h"
#include "tests/fakes/CallLog.h"
#include "tests/support/ScopedSlot.h"
#include "tools/api/ToolHost.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tarvos::test {

class FakeEngineHosts : public quor::tal2::rend::IRenderHost,
                        public quor::tal2::menu::IMenuHost,
                        public quor::tal2::geom::IGeomHost,
                        public quor::tal2::fx::IFxHost,
                        public quor::tal2::tool::IToolHost,
                        public quor::tal2::io::INetworkHost {
public:
    using IObject = quor::tal2::world::IObject;
    using IObjectTemplate = quor::tal2::world::IObjectTemplate;
    using Descriptor = quor::tal2::io::NetworkableDescriptor;

    explicit FakeEngineHosts(CallLog& log);
    virtual ~FakeEngineHosts();

    unsigned int getMipFilter() override { return mipFilter; }
    void requestQuit() override { log.push_back("game.requestQuit"); }
    std::string getLanguage() override { return language; }
    std::string getLevelPath() override { return levelPath; }
    float getMipMapBias() override { return mipMapBias; }
    float getIntensityScale() override { return intensityScale; }
    float getSimulationRate() override { return simulationRate; }
    IObject* spawnEffect(const IObjectTemplate* effect, const quor::tal2::Pos3& position,
        const quor::tal2::Vec3& angles) override;
    std::optional<float> getDamage(IObject* object) override;
    unsigned int getSpawnPointTemplateClass() override { return spawnPointClass; }
    bool getSpawnPointIds(const IObjectTemplate* objectTemplate, int& group, unsigned int& spawnId) override {
        const auto found = spawnPointIds.find(objectTemplate);
        if (found == spawnPointIds.end())
            return false;
        group = found->second.first;
        spawnId = found->second.second;
        return true;
    }
    void renderSpawnPointLines() override { log.push_back("game.renderSpawnPointLines"); }
    void handleWinMessages() override {
        if (onWinMessages)
            onWinMessages();
    }
    quor::tal2::rend::IRenderView* getPlayerView(quor::tal2::world::IPlayer* player) override {
        const auto found = playerViews.find(player);
        return found == playerViews.end() ? nullptr : found->second;
    }
    IObject* spawnObject(const IObjectTemplate* objectTemplate, const quor::tal2::Pos3& position,
        const quor::tal2::Vec3& rotation) override;
    void destroyObject(IObject* object) override;
    void disablePhysics(IObject* object, bool includeControlObjects) override;
    void getBotTemplateFiles(std::vector<std::string>& files) override {
        files.insert(files.end(), botTemplateFiles.begin(), botTemplateFiles.end());
    }
    void addStaticGhost(Descriptor* descriptor) override {
        log.push_back("game.addStaticGhost " + ghostName(descriptor));
    }
    void addScopableGhost(Descriptor* descriptor) override {
        log.push_back("game.addScopableGhost " + ghostName(descriptor));
    }
    void removeGhost(Descriptor* descriptor) override { log.push_back("game.removeGhost " + ghostName(descriptor)); }
    // A descriptor by its network id.
    static std::string ghostName(const Descriptor* descriptor);

    CallLog& log;
    unsigned int mipFilter = 2;  // linear
    std::string language;
    std::string levelPath;
    float mipMapBias = 0.0f;
    float intensityScale = 1.0f;
    float simulationRate = 30.0f;
    unsigned int spawnPointClass = 0;
    // What the bots' templates in use came from.
    std::vector<std::string> botTemplateFiles;
    // The group and spawn id of the templates that count as the game's spawn points.
    std::map<const IObjectTemplate*, std::pair<int, unsigned int>> spawnPointIds;
    std::map<const IObject*, float> damage;
    std::map<const quor::tal2::world::IPlayer*, quor::tal2::rend::IRenderView*> playerViews;
    std::function<IObject*(const IObjectTemplate*, const quor::tal2::Pos3&, const quor::tal2::Vec3&)> makeSpawned;
    // What the window's messages do while a tool holding the main loop handles them (a key typed, say).
    std::function<void()> onWinMessages;

private:
    ScopedSlot<quor::tal2::rend::IRenderHost*> mRenderSlot{quor::tal2::rend::renderHost, this};
    ScopedSlot<quor::tal2::menu::IMenuHost*> mMenuSlot{quor::tal2::menu::menuHost, this};
    ScopedSlot<quor::tal2::geom::IGeomHost*> mGeomSlot{quor::tal2::geom::geomHost, this};
    ScopedSlot<quor::tal2::fx::IFxHost*> mFxSlot{quor::tal2::fx::fxHost, this};
    ScopedSlot<quor::tal2::tool::IToolHost*> mToolSlot{quor::tal2::tool::toolHost, this};
    ScopedSlot<quor::tal2::io::INetworkHost*> mNetworkSlot{quor::tal2::io::networkHost, this};
};

}  // namespace tarvos::test
