#pragma once
// The bots as the AI console meets them: bots with a player, equipment, waypoints and orders (each kept as the
// bot was given it), a bot manager that makes one per add and notes what it was given, a waypoint list, the
// morals and moral admins the console makes (through makers the fixture installs), and information records
// behind handles (the interpreter entries are FakeAIPlan.h's).
#include "core/RefCounted.h"
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/BotMorals.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IBotManager.h"
#include "tests/fakes/CountedFake.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/IPlayer.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

// A waypoint list as a maker was asked for it: its kind, the numbers and the points, in order.
struct FakeWaypointList : quor::gw::ai::WaypointList {
    ~FakeWaypointList() override;
    int getId() override { return kind; }
    bool getGoalPoint(quor::tal2::Pos3& point) override {
        if (points.empty())
            return false;
        point = points.back();
        return true;
    }
    int kind = 0;
    std::vector<float> numbers;  // the floats, in argument order
    unsigned int count = 0;
    int last = 0;  // the move list's int
    std::list<quor::tal2::Pos3> points;
};

// A moral and a moral admin that keep copies of what they were made over; counted while they live.
struct FakeMoral : quor::gw::ai::BotMoral {
    FakeMoral(unsigned short count, const float* weights, float* const* modifiers, const bool* flags, int behaviours);
    ~FakeMoral() override;
    static int& alive() {
        static int count = 0;
        return count;
    }
    std::vector<float> weights;
    std::vector<bool> flags;
    std::vector<float> modifiers;  // the first state's table
};
struct FakeMoralAdmin : quor::gw::ai::BotMoralAdmin {
    FakeMoralAdmin(unsigned short count, quor::gw::ai::BotMoral** morals, const float* weights);
    ~FakeMoralAdmin() override;
    static int& alive() {
        static int count = 0;
        return count;
    }
    std::vector<quor::gw::ai::BotMoral*> morals;
    std::vector<float> weights;
};
// Installs the moral makers; a moral's modifier table is read for `behaviours` weights.
class MoralMakers {
public:
    static int& behaviours() {
        static int count = 0;
        return count;
    }

private:
    ScopedSlot<decltype(quor::gw::ai::makeBotMoral)> mMoral{quor::gw::ai::makeBotMoral,
        [](unsigned short count, float* weights, float** modifiers, bool* flags) -> quor::gw::ai::BotMoral* {
            return new FakeMoral(count, weights, modifiers, flags, behaviours());
        }};
    ScopedSlot<decltype(quor::gw::ai::makeBotMoralAdmin)> mAdmin{quor::gw::ai::makeBotMoralAdmin,
        [](unsigned short count, quor::gw::ai::BotMoral** morals, float* weights) -> quor::gw::ai::BotMoralAdmin* {
            return new FakeMoralAdmin(count, morals, weights);
        }};
};

struct FakeScriptBot : quor::gw::ai::Bot {
    ~FakeScriptBot() override;
    int getBotId() override { return id; }
    int getPlayerId() override { return 0; }
    int getSide() override { return side; }
    bool isDeactivated() override { return deactivated; }
    quor::gw::ai::AIPlayer* getPlayer() override { return &player.ai; }
    unsigned int getCurrentEquipment() override { return equipment; }
    bool isDead() override { return dead; }
    int getSpawnKit() override { return kit; }
    quor::gw::ai::WaypointList* getWaypoints() override { return waypoints.get(); }
    void setWaypoints(quor::gw::ai::WaypointList* list) override { waypoints.reset(list); }
    using quor::gw::ai::Bot::recieveOrder;
    bool recieveOrder(quor::gw::ai::BotOrder* given) override {
        order.reset(given);
        return true;
    }
    int getActiveBehaviour() override { return activeBehaviour; }
    float* getCurrentBehaviourMods() override { return modifiers.data(); }
    quor::gw::ai::BotBehaviour** getBehaviourUrgencyGenerators() override { return generators.data(); }
    void updateBot() override { ++updates; }
    std::vector<quor::gw::ai::SpottedRecord> getSpottedEnemyObjects() override { return spotted; }
    std::vector<quor::gw::ai::SpottedRecord> getSpottedNeutralUnits() override { return neutrals; }
    std::list<quor::gw::ai::FireObject*>* getIncommingFire() override { return &fire; }
    float getIncommingFireTotalStrengthAgainstSelf() override { return fireStrength; }
    std::list<SoundEmittingObject*>& getSoundEmittingEnemyObjects() override { return heard; }
    // The list the bot was given, as the fake makers made it.

    std::vector<quor::gw::ai::SpottedRecord> spotted, neutrals;
    std::list<quor::gw::ai::FireObject*> fire;
    float fireStrength = 0.0f;
    std::list<SoundEmittingObject*> heard;
    int id = 0, side = 1, kit = 0, activeBehaviour = 0, updates = 0;
    unsigned int equipment = 0;
    bool dead = false, deactivated = false;
    FakeBotGamePlayer player;
    std::unique_ptr<quor::gw::ai::WaypointList> waypoints;
    std::unique_ptr<quor::gw::ai::BotOrder> order;
    std::vector<float> modifiers;
    std::vector<quor::gw::ai::BotBehaviour*> generators;
};

// Makes a bot per add, named after the player, and notes what each add was given; refuses every add with
// refuse set.
struct FakeScriptBotManager : quor::gw::ai::IBotManager {
    struct Add {
        IPlayer* player;
        int side;
        quor::gw::ai::BotMoralAdmin* admin;
        float* weights;
        IObject* object;
        bool spawned;
    };
    FakeScriptBotManager();
    ~FakeScriptBotManager() override;
    int getBotCount() override { return static_cast<int>(bots.size()); }
    bool addBot(IPlayer* player, int side, quor::gw::ai::BotMoralAdmin* admin, float* weights,
        IObject* object) override {
        return make({player, side, admin, weights, object, true});
    }
    bool addUnspawnedBot(IPlayer* player, int side, quor::gw::ai::BotMoralAdmin* admin, float* weights) override {
        return make({player, side, admin, weights, nullptr, false});
    }
    quor::gw::ai::Bot* getBot(unsigned int index) override { return index < bots.size() ? bots[index].get() : nullptr; }
    quor::gw::ai::Bot* getBotFromId(unsigned int id) override { return getBot(id); }
    quor::gw::ai::Bot* getBotFromName(const std::string& name) override {
        for (auto& bot : bots)
            if (bot->player.name == name)
                return bot.get();
        return nullptr;
    }
    FakeScriptBot& bot(const std::string& name, int side = 1) {
        auto made = std::make_unique<FakeScriptBot>();
        made->id = static_cast<int>(bots.size());
        made->side = side;
        made->player.name = name;
        bots.push_back(std::move(made));
        return *bots.back();
    }
    bool make(const Add& add) {
        adds.push_back(add);
        if (refuse)
            return false;
        bot(add.player ? add.player->getName() : std::string(), add.side).player.ai.setPlayer(add.player);
        return true;
    }
    std::vector<std::unique_ptr<FakeScriptBot>> bots;
    std::vector<Add> adds;
    bool refuse = false;
};

// Information records in slots: a handle's low 16 bits are the slot plus one, its high 16 bits the serial the
// slot must hold.
struct FakeInformationRecords : CountedFake<quor::gw::ai::IInformationManager> {
    ~FakeInformationRecords() override;
    struct Record : quor::gw::ai::IInformation {
        virtual ~Record();
        quor::gw::ai::IAIObject* getAIObject() override { return object; }
        bool hasUnitView() override { return false; }
        bool isOfType(quor::gw::ai::InformationType type) override { return (types >> type) & 1u; }
        quor::gw::ai::IAIObject* object = nullptr;
        unsigned int types = 0;
        unsigned int serial = 0;
    };
    quor::gw::ai::IInformation* getInformation(unsigned int handle) override {
        const unsigned int slot = handle & 0xFFFFu;
        if (slot == 0 || slot > records.size() || records[slot - 1].serial != handle >> 16)
            return nullptr;
        return &records[slot - 1];
    }
    // The handle of a new record of the types for the object.
    unsigned int add(quor::gw::ai::IAIObject* object, unsigned int types, unsigned int serial = 7) {
        Record record;
        record.object = object;
        record.types = types;
        record.serial = serial;
        records.push_back(record);
        return serial << 16 | static_cast<unsigned int>(records.size());
    }
    std::vector<Record> records;
};

}  // namespace tarvos::test
