#pragma once
// The bots as world objects meet them: the AI and weapon parts of objects (inits counted), template
// managers that know one template each and hand out the one part they keep (and report the script files
// the test gives them), and an AI main object that records the AI parts it hears of. For path finding: the
// AI clock, the AI-mesh loader and the doors of a cover part.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "tests/fakes/CountedFake.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIDebugTool.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIMeshLoader.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAISettingsModifier.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IAIRadio.h"
#include "game/ai/api/IBotManager.h"
#include "world/api/IPlayer.h"
#include "game/ai/path/StrategicMap.h"
#include "world/api/IPlayer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

// A part of an object behind one interface id.
template <class I, unsigned int Iid>
struct BotsPart : quor::tal2::RefCounted<I> {
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        return iid == Iid ? static_cast<I*>(this) : nullptr;
    }
    void init() override { ++inits; }
    int inits = 0;
};
// Counts the updates its soldier's item changes send too; its types, parts and doors are the test's.
struct FakeAIObject : BotsPart<quor::gw::ai::IAIObject, quor::gw::ai::IID_IAIObject> {
    ~FakeAIObject() override;
    void update() override { ++updates; }
    bool isOfType(quor::gw::ai::InformationType type) override { return (types >> type) & 1u; }
    bool hasPlugIn(quor::gw::ai::AIObjectFlags kind) override { return (plugIns >> kind) & 1u; }
    quor::gw::ai::IAICoverPortals* getCoverPortals() override { return cover; }
    int updates = 0;
    unsigned int types = 0;    // bit t: of InformationType t
    unsigned int plugIns = 0;  // bit k: has a part of kind k
    quor::gw::ai::IAICoverPortals* cover = nullptr;
};

// Doors given as corner lists (in the object's frame) with their centres and normals.
struct FakeCoverPortals : quor::gw::ai::IAICoverPortals {
    virtual ~FakeCoverPortals();
    struct Door {
        std::vector<quor::tal2::Vec3> corners;
        quor::tal2::Vec3 centre, normal;
    };
    unsigned int getPortalCount() override { return static_cast<unsigned int>(doors.size()); }
    unsigned int getPortalVertexCount(unsigned int p) override {
        return static_cast<unsigned int>(doors.at(p).corners.size());
    }
    quor::tal2::Vec3 getPortalVertex(unsigned int p, unsigned int v) override { return doors.at(p).corners.at(v); }
    quor::tal2::Vec3 getPortalNormal(unsigned int p) override { return doors.at(p).normal; }
    quor::tal2::Vec3 getPortalCenter(unsigned int p) override { return doors.at(p).centre; }
    std::vector<Door> doors;
};

// The bots' clock: the real time reads what the test set and then moves on by the step.
struct FakeAITimer : quor::gw::ai::IAITimer {
    virtual ~FakeAITimer();
    float getGameTime() override { return gameTime; }
    float getTimeIncrease() override { return timeIncrease; }
    double getUpdateTime() override {
        ++reads;
        const double now = updateTime;
        updateTime += step;
        return now;
    }
    bool reset() override { return true; }
    float gameTime = 0.0f;
    float timeIncrease = 0.0f;
    double updateTime = 100.0;
    double step = 0.0;
    int reads = 0;
};

// A strategic map whose areas are the test's function of the position (area 0 everywhere unless set).
struct FakeStrategicMap : quor::gw::ai::StrategicMap {
    FakeStrategicMap() : StrategicMap("fake", nullptr, 6, 6) {}
    int getStrategicCellInfoNo(const quor::gw::ai::MapPos& position) const override {
        asked.push_back(position);
        return area(position);
    }
    std::function<int(const quor::gw::ai::MapPos&)> area = [](const quor::gw::ai::MapPos&) { return 0; };
    mutable std::vector<quor::gw::ai::MapPos> asked;
};

// AI meshes by the geometry they are asked for (none for any other).
struct FakeAIMeshLoader : quor::gw::ai::IAIMeshLoader {
    ~FakeAIMeshLoader() override;
    quor::tal2::geom::ICollisionMesh* getAIMesh(quor::tal2::geom::IGeometry* geometry) override {
        auto it = byGeometry.find(geometry);
        return it == byGeometry.end() ? nullptr : it->second;
    }
    quor::tal2::geom::ICollisionMesh* getAIMesh(const std::string&) override { return nullptr; }
    void reset() override { byGeometry.clear(); }
    std::map<quor::tal2::geom::IGeometry*, quor::tal2::geom::ICollisionMesh*> byGeometry;
};
using FakeWeapon = BotsPart<quor::gw::ai::IWeapon, quor::gw::ai::IID_IWeapon>;

// A bots' template manager that reports the script files the test gives it and counts its resets.
template <class Manager>
struct UsedFilesOf : quor::tal2::RefCounted<Manager> {
    void getAllUsedTemplateFiles(std::vector<std::string>& files) override {
        files.insert(files.end(), usedFiles.begin(), usedFiles.end());
    }
    void reset() override { ++resets; }
    std::vector<std::string> usedFiles;
    int resets = 0;
};
using FakeAITemplatePlugIns = UsedFilesOf<quor::gw::ai::AITemplatePlugInManager>;
// The bots' kit descriptions: the ids filled, each with the AI object it was filled from.
struct FakeKitTemplates : UsedFilesOf<quor::gw::ai::KitTemplateManager> {
    ~FakeKitTemplates() override;
    bool isKitInitialised(int id) override { return initialised.count(id) > 0; }
    void initKit(int id, quor::gw::ai::IAIObject* object) override { initialised.emplace(id, object); }
    std::map<int, quor::gw::ai::IAIObject*> initialised;
};

// Knows the AI template "tankAI"; the one part it makes keeps a reference of the templates' own.
struct FakeAITemplates : UsedFilesOf<quor::gw::ai::AITemplateManager>, quor::gw::ai::AITemplate {
    ~FakeAITemplates() override;
    quor::gw::ai::AITemplate* getTemplate(const std::string& name) override {
        return name == "tankAI" ? this : nullptr;
    }
    quor::gw::ai::IAIObject* createObject(int, quor::tal2::world::IObject*) override {
        return quor::tal2::addRefed(made.get()).detach();
    }
    quor::tal2::SmartPtr<FakeAIObject> made{new FakeAIObject()};
};

// Knows the weapon template "rifle"; the one part it makes keeps a reference of the templates' own.
struct FakeWeaponTemplates : UsedFilesOf<quor::gw::ai::WeaponTemplateManager>, quor::gw::ai::WeaponTemplate {
    ~FakeWeaponTemplates() override;
    quor::gw::ai::WeaponTemplate* getTemplate(const std::string& name) override {
        return name == "rifle" ? this : nullptr;
    }
    quor::gw::ai::IWeapon* createWeapon(bool, quor::tal2::world::IObject*) override {
        return quor::tal2::addRefed(made.get()).detach();
    }
    quor::tal2::SmartPtr<FakeWeapon> made{new FakeWeapon()};
};

// Records the AI parts it hears of, its ticks, and the bots it takes ("activateBot Anna 1" with the player's
// name and side; onActivateBot runs after each); a level reset is counted.
struct FakeAIMain : quor::tal2::RefCounted<quor::gw::ai::IAIMain> {
    ~FakeAIMain() override;
    void updateAIObject(quor::gw::ai::IAIObject* object) override { told.push_back(object); }
    bool isInitialised() override { return initialised; }
    void tick(float) override { ++ticks; }
    bool action() override {
        ++actions;
        return true;
    }
    void setAISystemQuotient(const double& quotient) override { quotients.push_back(quotient); }
    bool activateBot(quor::tal2::world::IPlayer* player, int side, const std::string& name) override {
        activated.push_back("activateBot " + name + " " + std::to_string(side) + (player ? "" : " without player"));
        if (onActivateBot)
            onActivateBot();
        return true;
    }
    using quor::gw::ai::IAIMain::deactivateBot;
    bool deactivateBot(int id) override {
        deactivated.push_back(id);
        return true;
    }
    bool resetLevel() override {
        ++levelResets;
        return true;
    }
    // The strategic AIs of sides 1 and 2 the test gives it.
    quor::gw::ai::ISAI* getSAI(int side) override { return side == 1 || side == 2 ? sais[side - 1] : nullptr; }
    void draw(quor::tal2::rend::IRenderView*) override { note("ai.draw"); }
    void renderStats(quor::tal2::fx::IFont*, quor::tal2::fx::IFont*) override { note("ai.renderStats"); }
    void note(const char* call) {
        if (log)
            log->push_back(call);
    }
    std::vector<std::string>* log = nullptr;
    std::vector<quor::gw::ai::IAIObject*> told;
    int ticks = 0;
    int actions = 0;
    bool initialised = true;
    std::vector<double> quotients;
    std::vector<std::string> activated;
    std::vector<int> deactivated;  // the players whose bots left
    std::function<void()> onActivateBot;
    int levelResets = 0;
    quor::gw::ai::ISAI* sais[2] = {};
};

// The spawn group of a new bot: its team times ten; each ask noted.
struct FakeBotSpawner : quor::gw::ai::IBotSpawner {
    using quor::gw::ai::IBotSpawner::findSuitableSpawnGroup;
    virtual ~FakeBotSpawner();
    int findSuitableSpawnGroup(int team) override {
        asked.push_back(team);
        return team * 10;
    }
    std::vector<int> asked;
};

// The bot manager's count and the level's bot placements: each placement asked for a team takes one
// from `placements` and spawns a bot ("spawnBot 2" on the list of asks) while any are left.
struct FakeBotManager : quor::gw::ai::IBotManager, quor::gw::ai::IBotPlacementManager {
    ~FakeBotManager() override;
    int getBotCount() override { return bots; }
    bool spawnBot(int team) override {
        asked.push_back("spawnBot " + std::to_string(team));
        if (placements <= 0)
            return false;
        --placements;
        ++bots;
        return true;
    }
    // The game server's reports of the bots' lives and seats, and the seat requests, on the list of asks.
    void setBotIsAlive(int id) override { asked.push_back("setBotIsAlive " + std::to_string(id)); }
    void setBotIsDead(int id) override { asked.push_back("setBotIsDead " + std::to_string(id)); }
    void setBotChangedVehicle(int id, quor::gw::ai::IAIObject*) override {
        asked.push_back("setBotChangedVehicle " + std::to_string(id));
    }
    quor::tal2::world::IPlayerControlObject* getBotRequestedPlayerControlObject(quor::tal2::world::IPlayer*) override {
        return requested;
    }
    void playerRequestPlayerControlObject(quor::tal2::world::IPlayer* human, quor::tal2::world::IPlayer* bot) override {
        asked.push_back(
            "playerRequestPlayerControlObject " + std::to_string(human->getId()) + " " + std::to_string(bot->getId()));
    }
    int bots = 0;
    int placements = 0;
    std::vector<std::string> asked;
    quor::tal2::world::IPlayerControlObject* requested = nullptr;
};

// The bots' settings: the skills and view distances they were given, in order.
struct FakeAISettings : quor::gw::ai::IAISettingsModifier {
    virtual ~FakeAISettings();
    void setBotSkill(float skill) override { skills.push_back(skill); }
    void setViewDistance(float distance) override { viewDistances.push_back(distance); }
    std::vector<float> skills;
    std::vector<float> viewDistances;
};

// The bots' settings as the AI reads them: the bot maximum and world size the test sets, everything else
// empty; the resets are counted.
struct FakeAISettingsReader : CountedFake<quor::gw::ai::IAISettings> {
    using BotBehaviour = quor::gw::ai::BotBehaviour;
    ~FakeAISettingsReader() override;
    int getMaxNBots() const override { return maxNBots; }
    int getNBehaviours() const override { return nBehaviours; }
    float getWorldMapSizeX() const override { return worldMapSizeX; }
    float getWorldMapSizeZ() const override { return worldMapSizeZ; }
    BotBehaviour* getBehaviour(int, int) const override { return nullptr; }
    BotBehaviour* getDefaultBehaviour(int) const override { return nullptr; }
    quor::gw::ai::BAPInterpreter* getPlanInterpreter(int) const override { return nullptr; }
    quor::gw::ai::PlanGenerator* getPlanGenerator(int, int) const override { return nullptr; }
    float getViewDistance() const override { return 600.0f; }
    float getStatsViewDistance() const override { return 512.0f; }
    int getNBattleStrengths() override { return nBattleStrengths; }
    int getNStrategicStrengths() override { return 2; }
    int getInformationGridDimension() const override { return 32; }
    int getNSides() const override { return 2; }
    float getBotSkill() const override { return 0.75f; }
    float getSAIUpdateFrequency() const override { return 35.0f; }
    bool isRespawnAllowed() const override { return true; }
    int getNVehiclesTypes() const override { return -1; }
    const std::string& getVehicle(int) const override { return none; }
    int getVehicle(const std::string&) const override { return -1; }
    int getNumberOfVehicleGroups() const override { return 0; }
    int getVehicleGroup(int) const override { return -1; }
    int getVehicleGroup(const std::string&) const override { return -1; }
    const std::string& getVehicleGroupName(int) const override { return none; }
    float* getStandardPersonality(int) const override { return nullptr; }
    quor::gw::ai::BotMoralAdmin* getStandardMoralAdmin(int) const override { return nullptr; }
    bool hasActiveRenderer() const override { return false; }
    bool reset() override {
        ++resets;
        return true;
    }
    const float* getArmourClassValues() const override { return armourClassValues; }
    float getArmourClassValue(int) const override { return 0.0f; }

    int maxNBots = -1;
    int nBehaviours = -1;
    // One value per strength type, or none.
    const float* armourClassValues = nullptr;
    float worldMapSizeX = 0.0f, worldMapSizeZ = 0.0f;
    int resets = 0;
    std::string none;
    // Appended: the battle-strength types the settings count.
    int nBattleStrengths = 6;
};

// The bots' collision handler: the projectiles it was told to forget, in order.
struct FakeAICollisionHandler : quor::gw::ai::IAICollisionHandler {
    ~FakeAICollisionHandler() override;
    void handleProjectileTimeout(quor::tal2::world::IObject* projectile) override { forgotten.push_back(projectile); }
    void handleProjectileFire(quor::tal2::world::IObject* projectile) override { fired.push_back(projectile); }
    void handleCollision(quor::tal2::world::IObject*, quor::tal2::world::IObject* target,
        const quor::tal2::Vec3&) override {
        hits.push_back(target);
    }
    void handleProjectileMiss(int shooter, unsigned int, const quor::tal2::Vec3&) override {
        misses.push_back(shooter);
    }
    // The shots at positions and the impacts there: "fire at 1,2,3" and "impact at 1,2,3 by 7".
    void handleProjectileFire(const quor::tal2::Pos3& at, quor::tal2::world::IObject*, quor::gw::GWPlayer*) override {
        shots.push_back("fire at " + place(at));
    }
    void handleIndirectProjectileHit(quor::gw::GWPlayer*, quor::gw::ai::IAIObject*, const quor::tal2::Pos3& at,
        int playerId) override {
        shots.push_back("impact at " + place(at) + " by " + std::to_string(playerId));
    }
    static std::string place(const quor::tal2::Pos3& at) {
        auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
        return n(at.x) + "," + n(at.y) + "," + n(at.z);
    }
    std::vector<std::string> shots;
    std::vector<quor::tal2::world::IObject*> hits;
    std::vector<int> misses;
    std::vector<quor::tal2::world::IObject*> forgotten;
    std::vector<quor::tal2::world::IObject*> fired;
};

// A bots' debugging tool that notes its calls on the log: "<name>.setOperator Pat", "<name>.setActive 1",
// "<name>.draw", "<name>.update".
struct FakeAIDebugTool : quor::gw::ai::IAIDebugTool {
    FakeAIDebugTool(std::vector<std::string>& log, std::string name);
    virtual ~FakeAIDebugTool();
    void setOperator(quor::tal2::world::IPlayer* player) override;
    void updateInput(float, quor::tal2::io::GameInput&, quor::tal2::io::PlayerInput&,
        quor::tal2::rend::IRenderView*) override {
        log.push_back(name + ".updateInput");
    }
    void update(float) override { log.push_back(name + ".update"); }
    void setActive(bool active) override { log.push_back(name + ".setActive " + (active ? "1" : "0")); }
    void draw(quor::tal2::fx::IFont* font, quor::tal2::rend::IRenderView* view) override {
        drawnWith = font;
        drawnInto = view;
        log.push_back(name + ".draw");
    }

    std::vector<std::string>& log;
    std::string name;
    quor::tal2::fx::IFont* drawnWith = nullptr;
    quor::tal2::rend::IRenderView* drawnInto = nullptr;
};

inline void FakeAIDebugTool::setOperator(quor::tal2::world::IPlayer* player) {
    log.push_back(name + ".setOperator " + (player ? player->getName() : std::string("null")));
}

// The bots' radio: each message as "radio <message> team <team> from <id> at <x>/<y>/<z> reach <radius> <0|1>".
class FakeAIRadio : public quor::gw::ai::IAIRadio {
public:
    ~FakeAIRadio() override;
    void setLastUpdateTime(float) override {}
    void update() override {}
    void reset() override {}
    void sendMessage(int messageId, int team, int playerId, const quor::tal2::Pos3& at, float radius,
        bool teamRadio) override {
        auto text = [](float v) { return std::to_string(static_cast<int>(v)); };
        sent.push_back("radio " + std::to_string(messageId) + " team " + std::to_string(team) + " from " +
                       std::to_string(playerId) + " at " + text(at.x) + "/" + text(at.y) + "/" + text(at.z) +
                       " reach " + text(radius) + (teamRadio ? " 1" : " 0"));
    }
    std::vector<std::string> sent;
};

}  // namespace tarvos::test
