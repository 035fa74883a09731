#pragma once
// The AI console facade: the one object through which level scripts build and drive the AI by name. It
// turns the names of vehicle types, behaviours, modifier sets, moral admins, interpreter entries, strategies
// and bots into the AI's indexes and objects; owns what exists only for the scripts (the behaviour modifier
// sets, used as personalities, the moral admins and the interpreter entries); makes the AI main object on
// aI.init; and passes everything else on to the settings, the behaviour manager, the bots, path finding and
// the strategic AI. Besides, it reports the settings, saves the level's strategic areas and takes the access
// codes of a single-player level. There is one at a time: the AI module keeps it in aiConsole.
#include "core/RefCounted.h"
#include "core/Vector.h"
#include "game/ai/api/AIEnums.h"
#include "game/ai/api/AISingletons.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw::ai {

class AIMain;
class BAPEntry;
class Bot;
class BotMoral;
class BotMoralAdmin;

inline constexpr unsigned int CID_AIConsole = 9990021;

class AIConsole : public quor::tal2::RefCounted<IAIConsole> {
public:
    using Pos3 = quor::tal2::Pos3;
    using Vec2 = quor::tal2::Vec2;
    using Vec3 = quor::tal2::Vec3;

    // The interpreter entries of the registered makers (bapEntryMakers), no AI main object, no active set.
    AIConsole();
    ~AIConsole() override;
    AIConsole(const AIConsole&) = delete;
    AIConsole& operator=(const AIConsole&) = delete;
    // The class factory of CID_AIConsole.
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer);

    // The facade while the game runs an AI level that is not co-operative; null otherwise.
    static AIConsole* getSinglePlayerInstance();
    // The AI main object in aiMain, or null.
    static AIMain* getActiveAIMain();

    // Makes the AI main object unless one is active, and starts it.
    void init(int argument);
    // Frees the moral admins and the modifier sets (the active set becomes none) and resets the AI main
    // object this facade made; the interpreter entries stay. True.
    virtual bool reset();
    void debug() {}

    // Bots. The index of the new bot, or -1 with nothing changed.
    int addBot(const std::string& playerName, int side, const std::string& moralAdmin, const std::string& personality,
        const std::string& equipment);
    int addUnspawnedBot(const std::string& playerName, int side, const std::string& moralAdmin,
        const std::string& personality);
    void updateBot(int botId);
    Bot* getBotFromId(int botId);
    std::string killBotName(const std::string& name);
    std::string killBotId(int botId);
    void killAllBots();
    void botMoveTo(float radius, const Pos3& position, int botId);
    void botFlyTo(int botId, float a, float b, float c, const Pos3& position);
    // Patrols through the first count points (at most three); a count below 1 gives the bot nothing.
    void botSetWaypoints_Patrol(int botId, float radius, int count, const Pos3& p1, const Pos3& p2, const Pos3& p3);
    void botSetWaypoints_Patrol3d(int botId, float radius, int count, const Pos3& p1, const Pos3& p2, const Pos3& p3);
    void botGiveOrder(int botId, const std::string& behaviour, const std::string& personality);

    // Behaviours, modifier sets and moral admins.
    void setBehaviour(int index, const std::string& name);
    std::string getBehaviour(int index);
    void setVehicleDefaultBehaviour(const std::string& vehicle, const std::string& behaviour);
    void setVehicleBehaviour(const std::string& vehicle, const std::string& behaviour, const std::string& behaviourType,
        const std::string& planName, int parameter, int bitMask, const std::string& urgeCurve,
        const std::string& personality);
    void setBasicBotWeights(const std::string& set);
    void createBehaviourModifiers(const std::string& name);
    void setActiveBehaviourModifiers(const std::string& name);
    std::string getActiveBehaviourModifiers();
    void setBehaviourModifier(const std::string& behaviour, float value);
    float getBehaviourModifier(const std::string& behaviour);
    std::string listBehaviourModifiers();
    bool setStandardPersonality(const std::string& set, int side);
    // Only "default" is ever made (on its first request); unknown names give null.
    BotMoralAdmin* getMoralAdminFromName(const std::string& name);
    bool setStandardMoralAdmin(const std::string& name, int side);

    // Interpreter entries: 0 for an unknown entry name, -1 for an unknown vehicle type, else whether the
    // interpreter took the change. Level 3 and statement type 31 (the words' "none") are refused.
    BAPEntry* getBAPEntryFromName(const std::string& name);
    int addInterpreterEntry(const std::string& vehicle, const std::string& entry);
    int addInterpreterEntry(const std::string& vehicle, const std::string& entry, BotLodLevel level);
    int removeInterpreterEntry(const std::string& vehicle, const std::string& entry, BotLodLevel level);
    int activateDefaultInterpreter(const std::string& vehicle, BAPStatementType type, BotLodLevel level);

    // Path finding.
    void addSearchMap(const std::string& name, bool waterMap, float waterDepth, float maximumSlope, float brush,
        float firstSliceHeight, float secondSliceHeight, bool update, int minimumLevel, int maximumLevel);
    void clearMaps();
    void loadMaps();
    void loadSearchMaps();
    void loadSearchTypes();
    void createAllMaps();
    void createAllSearchMaps();
    void createAllSearchTypes();
    void validateMaps();
    void createMaps(unsigned int vehicle);
    void createSearchMaps(unsigned int vehicle);
    void createSearchTypes(unsigned int vehicle);
    // At most kMaxAStarResources engines; a larger count is refused with an error.
    static constexpr unsigned int kMaxAStarResources = 256;
    void setNAStarResources(unsigned int count);
    unsigned int getNAStarResources();
    unsigned int getNSearchMaps();
    unsigned int getNSearchTypes();
    unsigned int getNVehicles();
    std::string getVehicleName(unsigned int vehicle);
    std::string getVehicleLocalMapName(unsigned int vehicle);
    std::string getVehicleStrategicMapName(unsigned int vehicle);
    // searchMap -1 is no search map.
    bool addSearchType(const std::string& name, int searchMap, int minimumLevel);
    void setMapSpawnPoints(unsigned int searchMap, const std::list<Vec2>& points);
    void setSmoothing(unsigned int vehicle, unsigned int value);
    void setSmoothingLevel(unsigned int vehicle, unsigned int level);
    void setLocalLevelCost(unsigned int vehicle, const std::vector<unsigned int>& costs);
    unsigned int getSmoothing(unsigned int vehicle);
    unsigned int getSmoothingLevel(unsigned int vehicle);

    // Strategic AI.
    void addSAIStrategy(int side, const std::string& strategy);
    // Both sides' maps, or neither.
    void setFastThreshold(float threshold);
    float getFastThreshold();
    void addAllowedUnit(const std::string& vehicle);
    void addExpelledUnit(const std::string& vehicle);
    void addLandingZoneUnit(const std::string& vehicle);

    // The first player's camera, (0, 0, 0) without one.
    Vec3 getRendCameraPosition();
    Vec3 getRendCameraRotation();
    std::string createLODManager(float basicDistance, float second);

    // The settings report, the level's strategic-area file, and an access code's message.
    std::string showAISettings();
    bool saveAll();
    std::string code(const std::string& text);

private:
    struct MoralAdmin;

    // The AI counts as configured once the settings have a number of behaviours.
    static bool configured();
    static int behaviourCount();
    // The weights of the named set; null when there is none.
    float* modifierSet(const std::string& name);
    // Forwards an entry operation when the entry and the vehicle type are known.
    template <class Apply>
    int withEntry(const std::string& vehicle, const std::string& entry, Apply apply);
    // The joined player of the name for a new bot of the side, when an AI main object runs and the AI is
    // configured; null otherwise.
    static quor::tal2::world::IPlayer* playerForBot(const std::string& playerName, int side);
    // The index of the bot added last.
    static int newBotIndex();
    // The bot of the id when the AI is configured; null otherwise.
    Bot* configuredBot(int botId);
    void givePatrol(int botId, int count, const Pos3& p1, const Pos3& p2, const Pos3& p3, bool altitude, float radius);

    std::map<std::string, std::unique_ptr<MoralAdmin>> mMoralAdmins;
    std::map<std::string, std::vector<float>> mModifierSets;
    std::map<std::string, std::vector<float>>::iterator mActiveSet;
    std::map<std::string, std::unique_ptr<BAPEntry>> mEntries;
    AIMain* mAIMain = nullptr;
};

}  // namespace quor::gw::ai
