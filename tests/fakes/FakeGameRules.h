/*
 * Replaces the rule-side interfaces with classes that apply almost no rules: many getters hand
 * back public fields the test sets, and many requests only leave a log line or an entry in a
 * public container. The armour, the material manager and the game hold a CallLog by reference, so
 * one log given to all three shows the order of calls across them, and it must outlive them. The
 * material manager makes the armours and passes its log on to them. The game shows or hides its
 * server, client and networked sides by flags that queryInterface reads, so a test sets them
 * before the tested code asks. The score manager and both spawn-point managers take no log and are
 * checked through fields and return values.
 */
#pragma once
// The game rules as simple objects meet them: an armour that records what it is told and answers as
// the test sets it, the material manager templates take armours from, a game (optionally the server)
// that records the damage and destruction it is asked for, and the game's spawn-point manager. Calls go
// to one log as short lines.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/api/IArmor.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/api/IGameServer.h"
#include "game/api/ISetup.h"
#include "game/api/IMaterialManager.h"
#include "game/api/IScoreManager.h"
#include "io/api/ConnectionStatus.h"
#include "io/api/INetworkManager.h"
#include "io/api/Input.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/CountedFake.h"
#include "world/api/IAuthority.h"
#include "world/api/IItemObject.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayerObject.h"
#include "world/api/ISpawnPointManager.h"

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

// No damage rules run here. A call to damage leaves hitPoints as it was, and setting the hit
// points to 0 does not make isDestroyed true: destroyed, criticalDamaged, sending and updateResult
// change only when a test assigns them. A test that needs a dying armour sets both the points and
// the flag.
class FakeArmor : public quor::tal2::RefCounted<quor::tal2::world::IArmor> {
public:
    using IObject = quor::tal2::world::IObject;

    // Takes the map by reference but keeps its address, so the caller's map has to live as long as
    // anything reads effects. A temporary map passed here would leave a dangling pointer once the
    // full expression ends.
    FakeArmor(const quor::tal2::world::DamageEffectMap& effects, CallLog& log);
    // The one virtual function of this class not defined inline, so on platforms that place a
    // vtable by its first non-inline virtual, this is what ties it to the .cpp. Defaulting it here
    // would spread the vtable over the including sources again.
    ~FakeArmor() override;

    void init(IObject* o) override { object = o; }
    bool update(float timeStep) override {
        // Steps go to updates and not to the log, so frame calls do not crowd out the lines a test
        // compares. The answer stays updateResult until the test changes it.
        updates.push_back(timeStep);
        return updateResult;
    }
    // Each damage is kept with the player credited with it (-1: none) and the hit's place.
    void damage(float amount) override {
        // The credit must be read before it is reset. With setLastHitPlayer(7), damage(10) and
        // damage(5), taken holds attacker 7 and then -1: one credit covers one damage. The place
        // is not reset, so the second entry repeats the place of the first unless setLastHitPlace
        // is called between them.
        taken.push_back({amount, creditedPlayer, lastHitPlace});
        creditedPlayer = -1;
        write("armor.damage", amount);
    }
    void heal(float amount) override { write("armor.heal", amount); }
    float getMaxHitPoints() override { return maxHitPoints; }
    void setMaxHitPoints(float v) override { maxHitPoints = v; }
    float getHitPoints() override { return hitPoints; }
    // The comma joins two steps: the value is stored through the reference into values, then
    // logged. setMaxHitPoints stores without logging, so a change of the maximum is seen only by
    // reading it back.
    void setHitPoints(float v) override { hitPoints = v, write("armor.setHitPoints", v); }
    void collision() override { log.push_back("armor.collision"); }
    void setLastHitMaterialIndex(int material) override { write("armor.setLastHitMaterialIndex", material); }
    bool isInColList(IObject* other) override { return colList.count(other) > 0; }
    void addColObject(IObject* other) override {
        // The set keeps an object once however often it is added, while each call still writes its
        // line. Adding the same object twice gives one entry and two lines.
        colList.insert(other);
        log.push_back("armor.addColObject " + logName(other));
    }
    bool isDestroyed() override { return destroyed; }
    // Only logged: the value is not stored, and getLastCollisionHeight answers the field
    // lastCollisionHeight, which starts at -1 and is set by the test.
    void setLastCollisionHeight(float height) override { write("armor.setLastCollisionHeight", height); }
    bool isSendingMessage() override { return sending; }
    float lastCollisionHeight = -1.0f;

    // From here on the setters store under their own name as key, without a log line. The matching
    // getter has to use the very same string: operator[] makes a missing entry with 0, so a
    // misspelt key reads as 0 and raises no error. Flags are stored as 1 or 0 and read back with a
    // comparison to 0.
    void setDamageMod(float v) override { values["setDamageMod"] = v; }
    void setDamageFromWater(bool v) override { values["setDamageFromWater"] = v; }
    void setSpeedMod(float v) override { values["setSpeedMod"] = v; }
    void setCriticalDamage(float v) override { values["setCriticalDamage"] = v; }
    void setAngleMod(float v) override { values["setAngleMod"] = v; }
    void setExplosionRadius(float v) override { values["setExplosionRadius"] = v; }
    // An int kept in a float map and cast back by getExplosionMaterial. A float holds whole
    // numbers exactly up to 16777216, so an index below that returns unchanged.
    void setExplosionMaterial(int v) override { values["setExplosionMaterial"] = static_cast<float>(v); }
    void setExplosionDamage(float v) override { values["setExplosionDamage"] = v; }
    void setExplosionForce(float v) override { values["setExplosionForce"] = v; }
    void setExplosionForceMod(float v) override { values["setExplosionForceMod"] = v; }
    void setExplosionForceMax(float v) override { values["setExplosionForceMax"] = v; }
    void setHpLostWhileCriticalDamage(float v) override { values["setHpLostWhileCriticalDamage"] = v; }
    void setHpLostWhileUpSideDown(float v) override { values["setHpLostWhileUpSideDown"] = v; }
    void setHpLostWhileDamageFromWater(float v) override { values["setHpLostWhileDamageFromWater"] = v; }
    void setCanBeRepairedAndDestroyed(bool v) override { values["setCanBeRepairedAndDestroyed"] = v; }
    void setWaterDamageDelay(float v) override { values["setWaterDamageDelay"] = v; }
    void setHpLostWhileDamageFromDeepWater(float v) override { values["setHpLostWhileDamageFromDeepWater"] = v; }
    void setDamageFromDeepWater(bool v) override { values["setDamageFromDeepWater"] = v; }
    void setDeepWaterLevel(float v) override { values["setDeepWaterLevel"] = v; }
    void setDeepWaterDamageDelay(float v) override { values["setDeepWaterDamageDelay"] = v; }

    // What the game server reads; the settings come back from the values.
    float getCriticalDamage() override { return values["setCriticalDamage"]; }
    void setMaterial(int v) override { values["setMaterial"] = static_cast<float>(v); }
    int getMaterial() override { return static_cast<int>(values["setMaterial"]); }
    // Reading through operator[] adds the key when it is absent. A key present in values therefore
    // does not prove that its setter was called, as an earlier read may have made it, and a
    // setting never made reads as 0.
    float getDamageMod() override { return values["setDamageMod"]; }
    float getAngleMod() override { return values["setAngleMod"]; }
    float getSpeedMod() override { return values["setSpeedMod"]; }
    bool getDamageFromWater() override { return values["setDamageFromWater"] != 0; }
    float getWaterDamageDelay() override { return values["setWaterDamageDelay"]; }
    // Stays -1 whatever setLastHitMaterialIndex was told, since that call leaves only a log line;
    // a test checks the index there.
    int getLastHitMaterialIndex() override { return -1; }
    int getLastGroundHitMaterialIndex() override { return -1; }
    void setLastHitPlace(const quor::tal2::Vec3& place) override { lastHitPlace = place; }
    const quor::tal2::Vec3& getLastHitPlace() override { return lastHitPlace; }
    void setLastHitPlayer(int id) override {
        // The id waits in creditedPlayer for the next damage call, which files it in taken and
        // clears it. Calling this twice before a damage keeps only the second id, though both
        // calls are logged.
        creditedPlayer = id;
        write("armor.setLastHitPlayer", id);
    }
    // Answers the field a test sets, not the id last passed to setLastHitPlayer. The two are kept
    // apart so that filing a damage, which resets creditedPlayer, does not change this answer.
    int getLastHitPlayer() override { return lastHitPlayer; }
    void setLastHitCanTK(bool v) override { values["setLastHitCanTK"] = v; }
    bool getLastHitCanTK() override { return values["setLastHitCanTK"] != 0; }
    void setLastHitDamageType(int v) override { values["setLastHitDamageType"] = static_cast<float>(v); }
    int getLastHitDamageType() override { return static_cast<int>(values["setLastHitDamageType"]); }
    IObject* getObject() override { return object; }
    float getExplosionRadius() override { return values["setExplosionRadius"]; }
    int getExplosionMaterial() override { return static_cast<int>(values["setExplosionMaterial"]); }
    float getExplosionDamage() override { return values["setExplosionDamage"]; }
    float getExplosionForce() override { return values["setExplosionForce"]; }
    float getExplosionForceMod() override { return values["setExplosionForceMod"]; }
    float getExplosionForceMax() override { return values["setExplosionForceMax"]; }
    void setSinkInToLandAfterDeathSpeed(float v) override { values["setSinkInToLandAfterDeathSpeed"] = v; }
    float getSinkInToLandAfterDeathSpeed() override { return values["setSinkInToLandAfterDeathSpeed"]; }
    void setTimeToLiveAfterDeath(float v) override { values["setTimeToLiveAfterDeath"] = v; }
    float getTimeToLiveAfterDeath() override { return values["setTimeToLiveAfterDeath"]; }
    bool isCriticalDamaged() override { return criticalDamaged; }
    float getHpLostWhileCriticalDamage() override { return values["setHpLostWhileCriticalDamage"]; }
    float getHpLostWhileUpSideDown() override { return values["setHpLostWhileUpSideDown"]; }
    float getHpLostWhileDamageFromWater() override { return values["setHpLostWhileDamageFromWater"]; }
    bool getCanBeRepairedAndDestroyed() override { return values["setCanBeRepairedAndDestroyed"] != 0; }
    bool getCollisionWithWater() override { return false; }
    float getLastCollisionHeight() override { return lastCollisionHeight; }
    float getDeepWaterLevel() override { return values["setDeepWaterLevel"]; }
    float getHpLostWhileDamageFromDeepWater() override { return values["setHpLostWhileDamageFromDeepWater"]; }
    bool getDamageFromDeepWater() override { return values["setDamageFromDeepWater"] != 0; }
    float getDeepWaterDamageDelay() override { return values["setDeepWaterDamageDelay"]; }
    void clearColObjectList() override { colList.clear(); }

    // Not owned and not read by this class; a test compares it or looks through it to see which
    // effects the armour was made with.
    const quor::tal2::world::DamageEffectMap* effects;
    CallLog& log;
    IObject* object = nullptr;
    // Must stay declared above hitPoints and maxHitPoints. Members are initialised in declaration
    // order, and both references are bound by looking up entries in this map, which has to exist
    // by then.
    std::map<std::string, float> values;  // the last value each setter received
    // The two entries every frame reads, found once (a map's entries stay where they are).
    float& hitPoints = values["setHitPoints"];
    // Refers to the map's own entry, so getMaxHitPoints and values["setMaxHitPoints"] always
    // agree. Both keys exist with 0 from construction on. Erasing either entry or clearing values
    // would leave its reference dangling; to reset, assign 0 instead.
    float& maxHitPoints = values["setMaxHitPoints"];
    std::vector<float> updates;
    bool updateResult = true;
    bool destroyed = false;
    int lastHitPlayer = -1;
    bool criticalDamaged = false;
    bool sending = false;
    std::set<IObject*> colList;
    quor::tal2::Vec3 lastHitPlace;
    // One damage call as it arrived. The attacker and the place are copies taken at that moment,
    // so later calls to the setters do not alter entries already filed.
    struct Taken {
        float amount;
        int attacker;
        quor::tal2::Vec3 place;
    };
    std::vector<Taken> taken;
    int creditedPlayer = -1;

private:
    template <class T>
    void write(const char* what, const T& value) {
        // Default stream formatting shortens a float to six significant digits and drops trailing
        // zeros: 12.5 gives "armor.damage 12.5", 100 gives "armor.damage 100", and 1234567 gives
        // "1.23457e+06". Expected lines in tests have to be written in that form.
        std::ostringstream line;
        line << what << " " << value;
        log.push_back(line.str());
    }
};

// Keeps every armour it makes, with a reference of its own. Its material table gives each material the
// values the test sets, and friction 1, elasticity 0 and resistance 0 to the others.
class FakeMaterialManager : public quor::tal2::RefCounted<quor::tal2::world::IMaterialManager> {
public:
    // The defaults are also what material() returns for an index that is not in the table, so
    // changing one changes the answer for each material a test left out.
    struct Material {
        float friction = 1, elasticity = 0, resistance = 0, damage = 0;
    };

    explicit FakeMaterialManager(CallLog& log);
    ~FakeMaterialManager() override;

    quor::tal2::world::IArmor* createArmor(const quor::tal2::world::DamageEffectMap& effects) override {
        // Two references are at work: the SmartPtr in armors holds one, and the one added by
        // addRefed is passed out through detach, so the caller has to release it. Dropping
        // addRefed would let the caller's release take away the reference that armors relies on.
        // The armours stand in the order they were made, so armors[0] is the first.
        return quor::tal2::addRefed(armors.emplace_back(new FakeArmor(effects, log)).get()).detach();
    }
    void setMaterial(unsigned int) override {}
    unsigned int getMaterial() override { return quor::tal2::world::kNoMaterial; }
    quor::tal2::world::Material* getMaterialPtr(unsigned int) override { return nullptr; }
    quor::tal2::world::Material* getMaterialPtr() override { return nullptr; }
    void setSpeedDamageMod(float) override {}
    float getSpeedDamageMod() override { return 0.1f; }
    void setDefaultDamageMod(float) override {}
    float getDefaultDamageMod() override { return 0.0f; }
    void setAttGroup(unsigned int) override {}
    unsigned int getAttGroup() override { return quor::tal2::world::kNoMaterial; }
    void setDefGroup(unsigned int) override {}
    unsigned int getDefGroup() override { return quor::tal2::world::kNoMaterial; }
    quor::tal2::world::MMCell* getCreateCell(unsigned int, unsigned int) override { return nullptr; }
    quor::tal2::world::MMCell* getCreateCell() override { return nullptr; }
    quor::tal2::world::MMCell* getCell(unsigned int, unsigned int) override { return nullptr; }
    quor::tal2::world::MMCell* getCell() override { return nullptr; }
    // The modifier the test gives the pair, else 0; the effect template the test gives, each ask logged.
    float getDamageMod(unsigned int a, unsigned int b) override {
        // The pair is ordered: a modifier set for {1, 2} is not found for {2, 1}, which answers 0.
        // Using find keeps a question from adding an entry.
        auto found = damageMods.find({a, b});
        return found == damageMods.end() ? 0.0f : found->second;
    }
    quor::tal2::world::IObjectTemplate* getEffectTemplate(unsigned int a, unsigned int b, float value) override {
        // While effect is null, nothing is logged and null is returned, so a test that is not
        // about effects sees no extra lines. Once it is set, the same template is returned for
        // each pair and value; the numbers asked about appear only in the log.
        if (effect) {
            std::ostringstream line;
            line << "materials.effect " << a << " " << b << " " << value;
            log.push_back(line.str());
        }
        return effect;
    }
    std::map<std::pair<unsigned int, unsigned int>, float> damageMods;
    quor::tal2::world::IObjectTemplate* effect = nullptr;
    float getDamageForMaterial(unsigned int m) override { return material(static_cast<int>(m)).damage; }
    float getFrictionForMaterial(unsigned int m) override { return material(m).friction; }
    float getElasticityForMaterial(unsigned int m) override { return material(m).elasticity; }
    float getResistanceForMaterial(unsigned int m) override { return material(m).resistance; }
    void setCell(unsigned int, float) override {}
    void setCell(unsigned int, float, const std::string&) override {}
    void removeAll() override {}
    void dumpMaterialList() override {}
    void allTemplatesDeleted() override {}
    // Looks up without inserting and returns a copy. After materials[3].damage = 5, material 3
    // answers damage 5 and still friction 1, while material 4 answers damage 0 and friction 1.
    Material material(int m) const {
        auto found = materials.find(m);
        return found == materials.end() ? Material() : found->second;
    }

    CallLog& log;
    std::map<int, Material> materials;
    // These references keep an armour alive after the object that asked for it has let go, so a
    // test can still read what it recorded.
    std::vector<quor::tal2::SmartPtr<FakeArmor>> armors;
};

// The game; with isServer it answers the server interface too, with isClient the client interface.
class FakeGame : public quor::tal2::RefCounted<quor::gw::IGame, quor::gw::IGameServer, quor::gw::IGameClient>,
                 public quor::tal2::world::IAuthority {
public:
    using IObject = quor::tal2::world::IObject;
    using Vec3 = quor::tal2::Vec3;

    explicit FakeGame(CallLog& log);
    ~FakeGame() override;

    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        // The class derives from the server and client interfaces whatever the flags say, so the
        // base lookup could find them; these checks must therefore come first. The flags are read
        // at each call, which means a change affects later queries but not a pointer already
        // obtained. Code that converts the object directly bypasses them.
        if (iid == quor::gw::IID_IGameServer && !isServer)
            return nullptr;
        if (iid == quor::gw::IID_IGameClient && !isClient)
            return nullptr;
        if (iid == quor::gw::IID_IGameNetworked && !networked)
            return nullptr;
        return RefCountedOn::queryInterface(iid);
    }
    // The password a relaunch reconnects with.
    std::string getReconnectPassword() override { return reconnectPassword; }
    // "game.changePlayerName <name>".
    bool changePlayerName(const std::string& name) override {
        log.push_back("game.changePlayerName " + name);
        return true;
    }
    std::string reconnectPassword;
    // The slowest connection admitted, as a password join sets it.
    void setConnectionType(quor::gw::ConnectionType type) override { connectionType = type; }
    quor::gw::ConnectionType getConnectionType() override { return connectionType; }
    quor::gw::ConnectionType connectionType = quor::gw::CTConnecting;
    // A server's connections by player id; a client's to its server (none: it cannot be read).
    bool getConnectionStatus(int id, quor::tal2::io::ConnectionStatus& status) override {
        // When the id is unknown the caller's status is left untouched, so it must look at the
        // return value before reading it. The overload for the client's own connection behaves the
        // same way.
        auto it = connections.find(id);
        if (it == connections.end())
            return false;
        status = it->second;
        return true;
    }
    bool getConnectionStatus(quor::tal2::io::ConnectionStatus& status) override {
        if (!serverConnection)
            return false;
        status = *serverConnection;
        return true;
    }
    unsigned int getTime() override { return timeMs; }
    float getDelayBeforeStartingGame() override { return delayBeforeStart; }
    unsigned int getTimeLimit() override { return timeLimit; }
    int getNrOfPlayers() override { return nrOfPlayers; }
    int getGameStatus() override { return status; }
    void setGameStatus(int value) override { status = value; }
    bool unload() override {
        log.push_back("game.unload");
        return true;
    }
    bool close() override {
        log.push_back("game.close");
        return true;
    }
    bool getIsAiLevel() override { return aiLevel; }
    int getGamePlayMode() override { return gamePlayMode; }
    void setGamePlayMode(int mode) override { gamePlayMode = mode; }
    // The count comes first because operator[] would add an empty skin for each team asked about.
    // A team without an entry answers an empty string.
    std::string getTeamSkin(int team) override { return teamSkins.count(team) ? teamSkins[team] : std::string(); }
    const std::map<unsigned int, std::string>& getKits() override { return kits; }
    void destroyObject(IObject* object) override { log.push_back("game.destroyObject " + logName(object)); }
    bool destroyPlayer(quor::gw::GWPlayer* player) override {
        // Records the request only. The player stays in players, so getPlayer goes on finding it
        // until the test removes it.
        log.push_back(std::string("game.destroyPlayer ") + (player ? "game player" : "null"));
        return true;
    }
    bool killPlayer(int id) override {
        log.push_back("game.killPlayer " + std::to_string(id));
        return true;
    }
    // The player as "game player" or "null" (a player of another class than the game's).
    bool exitVehicle(quor::gw::GWPlayer* player, bool fake) override {
        log.push_back(std::string("game.exitVehicle ") + (player ? "game player " : "null ") + (fake ? "1" : "0"));
        return true;
    }
    void handleCollision(IObject* object, IObject* other, const Vec3&, const Vec3&, const Vec3&, int material,
        int otherMaterial) override {
        // The three vectors are not part of the line; it ends with the material of the object and
        // then that of the other. The projectile version has the same layout under another name,
        // so a test can tell which of the two routes was taken.
        std::ostringstream line;
        line << "game.handleCollision " << logName(object) << " " << logName(other) << " " << material << " "
             << otherMaterial;
        log.push_back(line.str());
    }
    void handleCollisionForProjectile(IObject* object, IObject* other, const Vec3&, const Vec3&, const Vec3&,
        int material, int otherMaterial) override {
        std::ostringstream line;
        line << "game.handleCollisionForProjectile " << logName(object) << " " << logName(other) << " " << material
             << " " << otherMaterial;
        log.push_back(line.str());
    }
    void handleScore(quor::gw::GWPlayer*, quor::tal2::world::ScoreMsg message, quor::gw::GWPlayer* other, int a,
        int b) override {
        // The first player is ignored and the second shows only as "player" or "null", so the line
        // does not tell who scored. The message is cast to a plain number.
        std::ostringstream line;
        line << "game.handleScore " << static_cast<int>(message) << " " << (other ? "player" : "null") << " " << a
             << " " << b;
        log.push_back(line.str());
    }
    std::string getGameLevelPath() override { return levelPath; }
    // Logged, then handed to the item as the game server does.
    void handlePickup(quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
        quor::tal2::world::IPlayerObject* carrier, bool) override {
        // Logged before the item is called, so this line stands ahead of anything the item writes
        // to the same log. If itemOf finds no item interface, the line is all that happens. The
        // last flag is dropped here and in handleDrop.
        log.push_back("game.handlePickup " + logName(item));
        if (quor::tal2::world::IItemObject* i = itemOf(item))
            i->handlePickup(player, carrier);
    }
    void handleDrop(quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
        quor::tal2::world::IPlayerObject* carrier, bool) override {
        log.push_back("game.handleDrop " + logName(item));
        if (quor::tal2::world::IItemObject* i = itemOf(item))
            i->handleDrop(player, carrier);
    }
    // The ids in spawned, whatever the count asked for (kept in spawnCounts).
    std::vector<unsigned int>& spawnMultipleObjects(const quor::tal2::world::IObjectTemplate*, int count) override {
        // Hands out the member itself, not a copy: a caller that alters the returned list alters
        // spawned, and with it the answer to the next call. The count does not limit the result,
        // so 5 asked for with two ids in spawned still gives two.
        spawnCounts.push_back(count);
        return spawned;
    }
    quor::gw::ScoutCameraList& getScoutCameraList() override { return scoutCameras; }
    // "game.toggleScoutCamera <id>" (4294967295: the view off).
    // The root menu's leaving: "game.disconnect 1", "client.clearReconnect".
    void disconnect(int reason) override { log.push_back("game.disconnect " + std::to_string(reason)); }
    void clearReconnect() override { log.push_back("client.clearReconnect"); }
    void toggleScoutCamera(unsigned int id) override { log.push_back("game.toggleScoutCamera " + std::to_string(id)); }
    int getCampaignScores() override { return campaignScores; }
    // The rules and the campaign's state the briefing and debriefing pages show.
    float getSoldierFFRatio() override { return soldierFFRatio; }
    float getTicketRatio() override { return ticketRatio; }
    unsigned int getScoreLimit() override { return scoreLimit; }
    bool getAllowNoseCam() override { return allowNoseCam; }
    // The single-player pages': "game.restartMap", "game.saveCampaign <profile>".
    void restartMap() override { log.push_back("game.restartMap"); }
    // The comma operator runs the logging, drops its result and returns true. Several requests
    // below use the same form, so they always report success.
    bool saveCampaign(const std::string& profile) override { return log.push_back("game.saveCampaign " + profile), true; }
    bool getEndCampaign() override { return endCampaign; }
    int getCampaignProgress() override { return campaignProgress; }
    int getMissionNr() override { return missionNr; }
    int getMaterialToGiveDamage() override { return materialToGiveDamage; }
    bool getUseActiveCombatArea() override { return useCombatArea; }
    // Writes through all four pointers without testing them, so a caller must pass four valid
    // ones. The values are filled in even when useCombatArea is false.
    void getActiveCombatArea(float* x, float* z, float* width, float* depth) override {
        *x = combatArea[0], *z = combatArea[1], *width = combatArea[2], *depth = combatArea[3];
    }
    void handleExplosion(const quor::tal2::Pos3& position, float radius, int material, float damage, int playerId,
        quor::tal2::world::IArmor* armor, int first, int second, float force, IObject* object, float factor,
        bool canTeamKill, bool last) override {
        // The flags canTeamKill and last print as 1 or 0, as the stream is not set to print words.
        // No damage is dealt and the armour is not called; a test looks at the line.
        std::ostringstream line;
        line << "game.handleExplosion " << position << " " << radius << " " << material << " " << damage << " "
             << playerId << " " << armor << " " << first << " " << second << " " << force << " " << logName(object)
             << " " << factor << " " << canTeamKill << " " << last;
        log.push_back(line.str());
    }
    // Logs the template and the place; the object is the one makeSpawned gives (none without it).
    IObject* spawnObject(const quor::tal2::world::IObjectTemplate* t, const quor::tal2::Pos3& position,
        const Vec3& rotation) override {
        std::ostringstream line;
        line << "game.spawnObject " << (t ? t->getName() : std::string("null")) << " " << position << " " << rotation;
        log.push_back(line.str());
        // The test for an empty makeSpawned is needed because calling an empty std::function
        // throws. The template is passed on even when it is null, so a function that reads it has
        // to expect that. The line is logged first, ahead of anything makeSpawned itself logs.
        return makeSpawned ? makeSpawned(t, position, rotation) : nullptr;
    }
    IObject* playEffect(const quor::tal2::Pos3& position, const quor::tal2::world::IObjectTemplate* t,
        const Vec3& up) override {
        std::ostringstream line;
        line << "game.playEffect " << (t ? t->getName() : std::string("null")) << " " << position << " " << up;
        log.push_back(line.str());
        return nullptr;
    }
    // The flag is unnamed and not logged, so a test cannot tell its two values apart from the
    // line. The same holds for disableObject.
    void enableObject(quor::tal2::world::IPlayerObject* object, bool) override {
        log.push_back("game.enableObject " + logName(object));
    }
    void disableObject(quor::tal2::world::IPlayerObject* object, bool) override {
        log.push_back("game.disableObject " + logName(object));
    }
    // "client.handleCorrection 513 7 90 0.0333": id, sequence, tick and frame time; answers correctionResult.
    bool handleCorrection(quor::tal2::io::BitStream*, unsigned short id, int sequence, unsigned int tick,
        float frameTime) override {
        // The bit stream is not read, so a test learns that a correction arrived and with which
        // numbers, but the stream's position does not move here.
        std::ostringstream line;
        line << "client.handleCorrection " << id << " " << sequence << " " << tick << " " << frameTime;
        log.push_back(line.str());
        return correctionResult;
    }
    // The newest camera goes to the front: placing A and then B gives the list B, A. Placing is
    // not logged, whereas removeScoutCamera is logged but leaves the list as it is, so a test
    // checks the one in scoutCameras and the other in the log.
    void placeScoutCamera(IObject* object) override { scoutCameras.push_front(object); }
    void addStaticGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override {
        log.push_back("game.addStaticGhost " + ghostName(descriptor));
    }
    void addScopableGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override {
        log.push_back("game.addScopableGhost " + ghostName(descriptor));
    }
    void removeGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override {
        log.push_back("game.removeGhost " + ghostName(descriptor));
    }
    // A descriptor by its network id.
    static std::string ghostName(const quor::tal2::io::NetworkableDescriptor* descriptor) {
        // A null descriptor gives "null" in place of a number, so the three ghost calls can be
        // logged without a check of their own.
        return descriptor ? std::to_string(descriptor->mNetworkId) : "null";
    }
    void removeScoutCamera(IObject* object) override { log.push_back("game.removeScoutCamera " + logName(object)); }
    int getMaxNrOfPlayers() override { return maxPlayers; }
    int getCurrentInputIndex() override { return inputIndex; }
    // Does not move the clock: timeMs and inputIndex keep their values until the test changes
    // them, so code that measures time needs the test to advance it.
    void update(int ticks, float) override { log.push_back("game.update " + std::to_string(ticks)); }
    // The sample's Fire value, to tell a cleared sample from one that went through.
    void addPlayerInput(int id, const quor::tal2::io::PlayerInput& input) override {
        // The line has only the player's id; the sample itself is copied to playerInputs. Both
        // grow together, so the n-th of these lines belongs to the n-th sample, even with several
        // players mixed.
        log.push_back("game.addPlayerInput " + std::to_string(id));
        playerInputs.push_back(input);
    }
    // Returns the stored pointer without adding a reference, and null for an id not in players.
    quor::tal2::world::IPlayer* getPlayer(int id) override {
        auto it = players.find(id);
        return it == players.end() ? nullptr : it->second;
    }
    // The HUD's requests: "client.radioMessage 15", "client.localMessage 41", "server.radioMessage 3 15 1",
    // "game.changeKit <player or null> 2", "game.suicide -1", "game.setTeam 2".
    void radioMessage(int message) override { log.push_back("client.radioMessage " + std::to_string(message)); }
    void localMessage(int message) override { log.push_back("client.localMessage " + std::to_string(message)); }
    void radioMessage(int id, int message, bool team) override {
        // The server's version, told from the client's radioMessage by its arguments and its
        // prefix: id 3, message 15 and team true give "server.radioMessage 3 15 1".
        log.push_back(
            "server.radioMessage " + std::to_string(id) + " " + std::to_string(message) + (team ? " 1" : " 0"));
    }
    void changeKit(quor::gw::GWPlayer* player, unsigned char kit) override {
        // std::to_string promotes the unsigned char to int, so kit 2 prints as "2". Sent to a
        // stream as it is, it would come out as the character with code 2.
        log.push_back(std::string("game.changeKit ") + (player ? "player " : "null ") + std::to_string(kit));
    }
    bool suicide(int id) override { return log.push_back("game.suicide " + std::to_string(id)), true; }
    void setTeam(int team) override { log.push_back("game.setTeam " + std::to_string(team)); }
    // The score board's and the votes': "game.voteKick 7", "game.voteKickTeam 7", "game.voteMap 3"; the admin's
    // tagged player.
    bool voteMap(int map) override { return log.push_back("game.voteMap " + std::to_string(map)), true; }
    bool voteKickPlayer(int id) override { return log.push_back("game.voteKick " + std::to_string(id)), true; }
    bool voteKickTeamPlayer(int id) override {
        return log.push_back("game.voteKickTeam " + std::to_string(id)), true;
    }
    int getTagPlayerId() override { return taggedPlayer; }
    void triggerObjectSpawner(unsigned int id) override {
        log.push_back("game.triggerObjectSpawner " + std::to_string(id));
    }
    void triggerSpecialGameEvent(quor::gw::GWPlayer*, int event) override {
        log.push_back("game.triggerSpecialGameEvent " + std::to_string(event));
    }
    // The world's authority questions, passed on as the game server's own adapter passes them (a test that
    // serves the world puts the game in world::authority).
    void giveDamage(IObject* object, float damage, const quor::tal2::Pos3& position) override {
        // Fills the missing arguments and calls the long overload, so both forms leave the same
        // kind of line. A damage of 25 gives "-1 -1 -1" after the 25, then the position, then "-1
        // 0 1".
        giveDamage(object, damage, -1, -1, -1, position, -1, false, true);
    }
    void triggerSpecialGameEvent(quor::tal2::world::IPlayer* player, int event) override {
        // A player for whom getGWPlayer answers null is dropped with no line at all. Otherwise the
        // call goes on to the overload for game players, which logs the event number but not the
        // player.
        if (quor::gw::IGWPlayer* gamePlayer = quor::gw::getGWPlayer(player))
            triggerSpecialGameEvent(gamePlayer->asGWPlayer(), event);
    }
    void giveDamage(IObject* object, float damage, int a, int b, int c, const quor::tal2::Pos3& position, int d,
        bool e, bool f) override {
        std::ostringstream line;
        line << "game.giveDamage " << logName(object) << " " << damage << " " << a << " " << b << " " << c << " "
             << position << " " << d << " " << e << " " << f;
        log.push_back(line.str());
    }
    // The bans as the test set them; none at all while the game has no network server.
    bool getBanList(std::list<std::string>& list) override {
        // On false the caller's list keeps what it held. On true it is replaced, not added to, by
        // a copy of bans.
        if (!networkServer)
            return false;
        list = bans;
        return true;
    }
    // A connection that fails (0); a client of a test that joins answers what it set.
    int connectToServer(const std::string&, int, const std::string&, float) override { return 0; }
    // The vote rules as the admin commands set them.
    void setEnableMapVote(bool on) override { votes.mapVote = on; }
    void setEnableKickPlayerVote(bool on) override { votes.kickPlayerVote = on; }
    void setEnableKickTeamPlayerVote(bool on) override { votes.kickTeamPlayerVote = on; }
    void setVoteMapMajority(float value) override { votes.mapMajority = value; }
    void setVoteKickPlayerMajority(float value) override { votes.kickPlayerMajority = value; }
    void setVoteKickTeamPlayerMajority(float value) override { votes.kickTeamPlayerMajority = value; }
    void setVotingTime(float value) override { votes.votingTime = value; }
    // What the game does with a password: one of at most 8 characters goes to the admin settings, switched on.
    bool enableRemoteAdmin(const std::string& password) override {
        // Tested before the settings are touched, so a refused password changes nothing: 8
        // characters pass, 9 do not. When setup is null the answer is still true, but nothing is
        // stored. The settings are reached through a global pointer, so what is written there
        // outlasts this game, and a later test can see it.
        if (password.size() > 8)
            return false;
        if (quor::gw::setup) {
            quor::gw::setup->setAdminEnableRemoteAdminPassword(password);
            quor::gw::setup->setAdminEnableRemoteAdmin(true);
        }
        return true;
    }
    bool getEnableMapVote() override { return votes.mapVote; }
    bool getEnableKickPlayerVote() override { return votes.kickPlayerVote; }
    bool getEnableKickTeamPlayerVote() override { return votes.kickTeamPlayerVote; }
    float getVoteMapMajority() override { return votes.mapMajority; }
    float getVoteKickPlayerMajority() override { return votes.kickPlayerMajority; }
    float getVoteKickTeamPlayerMajority() override { return votes.kickTeamPlayerMajority; }
    float getVotingTime() override { return votes.votingTime; }
    int getNrOfRounds() override { return roundsLeft; }
    void getFrameStats(int& first, int& second) const override {
        first = frameStats[0];
        second = frameStats[1];
    }
    void drawDebug() override { log.push_back("server.drawDebug"); }
    float getMaxNameTagDistance() override { return maxNameTagDistance; }
    float getMaxNameTagDistanceScoop() override { return maxNameTagScope; }
    // The client's chat lines: "client.sayAll <text>", "client.sayTeam <text>".
    void sayAll(const std::string& text) override { log.push_back("client.sayAll " + text); }
    void sayTeam(const std::string& text) override { log.push_back("client.sayTeam " + text); }
    // "game.say -1 text 0 0": the player, the text and both flags.
    bool say(int playerId, const std::string& text, bool teamOnly, bool flag) override {
        // An empty text is logged all the same but answered with false, so a line in the log does
        // not mean that the call reported success. The two flags follow the text, the team flag
        // first.
        log.push_back("game.say " + std::to_string(playerId) + " " + text + (teamOnly ? " 1" : " 0") +
                      (flag ? " 1" : " 0"));
        return !text.empty();
    }

    // The game server's voting rules.
    struct Votes {
        bool mapVote = false;
        bool kickPlayerVote = false;
        bool kickTeamPlayerVote = false;
        float mapMajority = 0.5f;
        float kickPlayerMajority = 0.5f;
        float kickTeamPlayerMajority = 0.5f;
        float votingTime = 60.0f;
    };

    // Held by reference and not owned. Destroying the log before the game would break the next
    // call that writes to it.
    CallLog& log;
    // Shared by the vote setters and getters, neither of which log. A test may fill it directly to
    // set the rules, or read it after a command to see what was changed.
    Votes votes;
    std::list<std::string> bans;
    bool networkServer = true;
    std::function<IObject*(const quor::tal2::world::IObjectTemplate*, const quor::tal2::Pos3&, const Vec3&)>
        makeSpawned;
    std::vector<quor::tal2::io::PlayerInput> playerInputs;
    // Plain pointers with no reference held: the test keeps the players alive while they are
    // listed and takes out an entry before its player goes.
    std::map<int, quor::tal2::world::IPlayer*> players;
    int maxPlayers = 64;
    int nrOfPlayers = 0;
    bool networked = true;
    int taggedPlayer = -1;
    std::map<int, quor::tal2::io::ConnectionStatus> connections;
    std::optional<quor::tal2::io::ConnectionStatus> serverConnection;
    unsigned int timeMs = 0;
    float delayBeforeStart = 0.0f;
    unsigned int timeLimit = 0;
    int roundsLeft = 0;
    int frameStats[2] = {0, 0};
    int inputIndex = 0;  // the action number being simulated
    int status = 1;
    // A new game's name-tag maxima.
    float maxNameTagDistance = 50.0f;
    float maxNameTagScope = 300.0f;
    // By default the game answers as a networked server and not as a client. A test for a client
    // has to change both this and isClient, because neither flag follows from the other.
    bool isServer = true;
    bool isClient = false;  // a client of a server (then not the server)
    bool correctionResult = true;
    bool aiLevel = false;
    std::string levelPath = "Levels/Test/";
    int gamePlayMode = 2;
    std::map<int, std::string> teamSkins;
    std::map<unsigned int, std::string> kits;
    std::vector<unsigned int> spawned;
    std::vector<int> spawnCounts;
    quor::gw::ScoutCameraList scoutCameras;
    int campaignScores = 0;
    int missionNr = 0;
    float soldierFFRatio = 0.0f;
    float ticketRatio = 0.0f;
    unsigned int scoreLimit = 0;
    bool allowNoseCam = false;
    bool endCampaign = false;
    int campaignProgress = 0;
    int materialToGiveDamage = -1;
    bool useCombatArea = false;
    float combatArea[4] = {0, 0, 0, 0};  // x0, z0, width, depth

private:
    static quor::tal2::world::IItemObject* itemOf(quor::tal2::world::IPlayerObject* object) {
        // The query decides whether the object is an item, and the static_cast is valid only
        // because a non-null answer is the interface named by the id. A null answer stays null
        // through the cast, so callers need a single check for both no object and no item.
        return object ? static_cast<quor::tal2::world::IItemObject*>(
                            object->queryInterface(quor::tal2::world::IID_IItemObject))
                      : nullptr;
    }
};

// The score manager with the round result the test sets; the rest does nothing.
class FakeScoreManager : public CountedFake<quor::tal2::world::IScoreManager> {
public:
    ~FakeScoreManager() override;
    // The kind converts to int on its way into events, and the player is not kept, so a test can
    // check what was scored and in which order but not by whom.
    void scoreEvent(quor::gw::GWPlayer*, quor::tal2::world::ScoreMsg kind) override { events.push_back(kind); }
    quor::tal2::world::TeamScore* getTeamScore(unsigned int team) override {
        // Teams are counted from 1 and the array from 0: team 1 answers teams[0] and team 2
        // answers teams[1]. The range test also guards the subtraction, since team 0 is unsigned
        // and 0 - 1 would wrap to a huge index. The pointer leads into this object, so changes
        // made through it stay and it must not outlive the manager.
        return team == 1 || team == 2 ? &teams[team - 1] : nullptr;
    }
    void setDeath(int) override {}
    int getDeath() override { return 0; }
    void setKill(int) override {}
    int getKill() override { return 0; }
    void setCapture(int) override {}
    int getCapture() override { return 0; }
    void setTK(int) override {}
    int getTK() override { return 0; }
    void setAttack(int) override {}
    int getAttack() override { return 0; }
    void setDefence(int) override {}
    int getDefence() override { return 0; }
    void setObjective(int) override {}
    int getObjective() override { return 0; }
    void setObjectiveTK(int) override {}
    int getObjectiveTK() override { return 0; }
    void setWinner(unsigned char team) override { winner = team; }
    unsigned char getWinner() override { return winner; }
    void setVictoryType(unsigned char type) override { victoryType = type; }
    unsigned char getVictoryType() override { return victoryType; }
    // Leaves winner, victoryType, events and teams as they are, so a test that reuses the manager
    // for a second round clears them itself.
    void reset() override {}
    unsigned char winner = 0;
    unsigned char victoryType = 0;
    std::vector<int> events;  // the kinds of the score events, in order
    quor::tal2::world::TeamScore teams[2];
};

// The game's spawn-point manager, which replaces the engine's at start-up.
inline constexpr unsigned int CID_GWSpawnPointManager = 50312;

// Stores no points: add reports false, remove finds nothing, and removeAll has nothing to do. Code
// that runs against it must cope with a point that was not accepted.
class FakeGameSpawnPointManager : public CountedFake<quor::tal2::world::ISpawnPointManager> {
public:
    ~FakeGameSpawnPointManager() override;
    bool add(quor::tal2::world::ISpawnPoint*) override { return false; }
    quor::tal2::world::ISpawnPoint* remove(const quor::tal2::world::ISpawnPoint*) override { return nullptr; }
    void removeAll() override {}
};

// The game's spawn-point manager as the control points meet it: spawn groups with a team and whether it may
// change, and object spawners by id.
class FakeGWSpawnPointManager
    : public quor::tal2::RefCounted<quor::gw::IGWSpawnPointManager, quor::tal2::world::INetworkable> {
public:
    using IObject = quor::tal2::world::IObject;
    ~FakeGWSpawnPointManager() override;
    struct Group {
        // A group has no team (-1) until one is set, and by default it may change hands; a test
        // for a fixed group sets mayChangeTeam to false.
        int team = -1;
        bool mayChangeTeam = true;
    };

    bool add(quor::tal2::world::ISpawnPoint*) override { return false; }
    quor::tal2::world::ISpawnPoint* remove(const quor::tal2::world::ISpawnPoint*) override { return nullptr; }
    void removeAll() override {}
    bool init(IObject*) override { return true; }
    void setGroup(unsigned int) override {}
    unsigned int getGroup() override { return 0; }
    quor::gw::GWSpawnGroup* getGroupPtr() override { return nullptr; }
    quor::gw::GWSpawnGroup* getSpawnGroup(int) override { return nullptr; }
    bool setSpawnGroupTeam(int group, int team) override {
        // The test must first put the group in groups, as an unknown number is refused and not
        // added. With groups[4] present, setting team 2 stores 2 and answers true; with its
        // mayChangeTeam false the old team stays and the answer is false.
        auto found = groups.find(group);
        if (found == groups.end() || !found->second.mayChangeTeam)
            return false;
        found->second.team = team;
        return true;
    }
    void makeAverageGroupPositionDirty(int) override {}
    // The team asked for is ignored: each team gets the same list, by reference, so a test fills
    // teamGroups for the team it is about to ask for.
    std::vector<int>& getGroupsForTeam(int) override { return teamGroups; }
    bool canTeamGetAnySpawnGroup(int) override { return false; }
    // operator[] makes the list for an id at its first spawner, and later ones are added behind
    // it. Nothing checks for repeats, so a spawner added twice is listed twice.
    void addObjectSpawner(unsigned int id, IObject* spawner) override { spawners[id].push_back(spawner); }
    quor::gw::ObjectSpawnerList* getObjectSpawner(unsigned int id) override {
        // Uses find so that asking about an unknown id gives null and adds no empty list. The
        // pointer leads into the map, whose entries do not move, so it stays valid while spawners
        // are added under other ids.
        auto found = spawners.find(id);
        return found == spawners.end() ? nullptr : &found->second;
    }
    // Does nothing, so a spawner stays in spawners after this call; a test that destroys one takes
    // it out of the map itself before the list is used again.
    void removeObjectSpawner(IObject*) override {}
    bool getShowDummy() override { return false; }
    std::string getSPDummyGeometry() override { return std::string(); }
    std::string getOSDummyGeometry() override { return std::string(); }

    std::map<int, Group> groups;
    std::map<unsigned int, quor::gw::ObjectSpawnerList> spawners;
    std::vector<int> teamGroups;
};

}  // namespace tarvos::test
