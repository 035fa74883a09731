#pragma once
// A side's strategic AI in a small world: settings with sixteen bots and the test's preparation interval, the
// side's bots with their equipment made of real unit records (attack 7, defence 3 unless the test says
// otherwise), a bot manager and a spawner that note what they are asked, the AI main object that hands out
// the side's strategic AI, and the program's strategic-object and strategy managers, emptied afterwards.
#include "game/ai/api/InformationType.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/SAI.h"
#include "game/ai/strategic/StrategyManager.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "tests/fakes/FakeBotManagerParts.h"
#include "tests/fakes/FakeBots.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

// A vehicle group per AI vehicle type: the type itself.
struct SAISettings : FakeAISettingsReader {
    float getSAIUpdateFrequency() const override { return frequency; }
    bool isRespawnAllowed() const override { return respawn; }
    int getVehicleGroup(int type) const override { return type; }
    float frequency = 2.0f;
    bool respawn = true;
};

struct SideBot : FakeScriptBot {
    void setIsInTransitionPhase(bool on) override { transition = on; }
    std::vector<quor::gw::ai::SpottedRecord> getSpottedEnemyObjects() override {
        return std::vector<quor::gw::ai::SpottedRecord>(spotted);
    }
    bool transition = false;
    std::size_t spotted = 0;
    quor::gw::ai::AIObject* unit = nullptr;  // of the equipment the bot was made with
};

struct SideBots : quor::gw::ai::IBotManager {
    int getBotCount() override { return static_cast<int>(bots.size()); }
    quor::gw::ai::Bot* getBotFromId(unsigned int id) override { return id < bots.size() ? bots[id].get() : nullptr; }
    std::vector<std::unique_ptr<SideBot>> bots;
};

// Answers every spawn-group question with group; notes (bot, object) of each respawn target asked for.
struct NotingSpawner : quor::gw::ai::IBotSpawner {
    int findSuitableSpawnGroup(int team) override {
        teams.push_back(team);
        return group;
    }
    bool findSuitableSpawnGroup(float*, float*, float*, float*, int objectId, quor::gw::ai::Bot* bot) override {
        targets.emplace_back(bot ? bot->getBotId() : -1, objectId);
        return true;
    }
    int group = 0;
    std::vector<int> teams;
    std::vector<std::pair<int, int>> targets;
};

class SAIWorld : public BehaviourWorld {
protected:
    using SAI = quor::gw::ai::strategic::SAI;
    using AIStrategicArea = quor::gw::ai::strategic::AIStrategicArea;
    using AIStrategicObject = quor::gw::ai::strategic::AIStrategicObject;
    using Pos2 = quor::tal2::Pos2;
    using Pos3 = quor::tal2::Pos3;

    SAIWorld() {
        saiSettings.maxNBots = 16;
        sai = std::make_unique<SAI>(1, 32, 32, quor::tal2::Vec2(0.0f, 0.0f), quor::tal2::Vec2(1024.0f, 1024.0f));
        main.sais[0] = sai.get();
    }
    ~SAIWorld() override {
        objects.reset();
        quor::gw::ai::strategyManagerImpl()->reset();
    }

    // A bot of side 1 in a vehicle at the point: a unit of the AI vehicle type, with a mobile part of that
    // type unless the vehicle number says otherwise (-2: no mobile part).
    SideBot& bot(const Pos3& at, int vehicleType = 4, int vehicleNumber = -3, int attack = 7, int defence = 3) {
        auto& unit = make<quor::tal2::SmartPtr<quor::gw::ai::AITemplateUnit>>(new quor::gw::ai::AITemplateUnit());
        unit->setEquipmentType(vehicleType);
        unit->setStrategicStrength(0, attack);
        unit->setStrategicStrength(1, defence);
        VehicleSetup setup;
        setup.at = at;
        setup.types = 1u << quor::gw::ai::ITUnit;
        setup.unitTemplate = unit.get();
        if (vehicleNumber != -2) {
            auto& mobile = make<FakeMobileTemplate>();
            mobile.vehicle = vehicleNumber == -3 ? vehicleType : vehicleNumber;
            setup.mobile = &mobile;
        }
        const float time = timer.gameTime;
        AIObject* unitObject = vehicle(setup);
        const unsigned int handle = seenBy(unitObject, 1);
        timer.gameTime = time;
        auto made = std::make_unique<SideBot>();
        made->unit = unitObject;
        made->id = static_cast<int>(bots.bots.size());
        made->equipment = handle;
        bots.bots.push_back(std::move(made));
        return *bots.bots.back();
    }
    // A new strategic AI for a world without areas, strategies and bots, for the next case of a table.
    void freshSide() {
        objects.reset();
        quor::gw::ai::strategyManagerImpl()->reset();
        bots.bots.clear();
        sai = std::make_unique<SAI>(1, 1, 1, quor::tal2::Vec2(0.0f, 0.0f), quor::tal2::Vec2(1024.0f, 1024.0f));
        main.sais[0] = sai.get();
    }
    // The handle of a unit at the point with a unit part of no vehicle type and no mobile part.
    unsigned int plainUnit(const Pos3& at) {
        VehicleSetup setup;
        setup.at = at;
        setup.types = 1u << quor::gw::ai::ITUnit;
        const float time = timer.gameTime;
        const unsigned int handle = seenBy(vehicle(setup), 1);
        timer.gameTime = time;
        return handle;
    }
    // Registers the bots at the next preparation.
    void join(std::initializer_list<SideBot*> joining) {
        for (SideBot* joiner : joining)
            sai->addBot(joiner);
        sai->prepareUpdate();
    }
    AIStrategicArea& area(const std::string& name, const Pos2& corner, const Pos2& position) {
        objects.create(name, corner, position, 1.0f, "");
        return *objects.getStrategicArea(name);
    }
    SAI::BotInfo& info(SideBot& b) { return *sai->getBotInfo(b.id); }
    // Where the bot is in the books: its sets at the side and at every object, as one line.
    std::string place(SideBot& b) {
        std::string text;
        if (sai->isBotFree(b.id))
            text += "free ";
        if (sai->isBotAssigned(b.id))
            text += "assigned ";
        for (AIStrategicObject* o : objects.getStrategicObjects()) {
            const std::string at = "@" + std::to_string(o->getId());
            if (o->isPresentUnit(b.id, 1))
                text += "present" + at + " ";
            if (o->getAvailableAttackers(1).count(b.id))
                text += "attacker" + at + " ";
            if (o->getAvailableDefenders(1).count(b.id))
                text += "defender" + at + " ";
            if (o->getAssignedUnits(1).count(b.id))
                text += "sent" + at + " ";
        }
        if (!text.empty())
            text.pop_back();
        return text;
    }

    SAISettings saiSettings;
    ScopedSlot<quor::gw::ai::IAISettings*> saiSettingsSlot{quor::gw::ai::aiSettings, &saiSettings};
    SideBots bots;
    ScopedSlot<quor::gw::ai::IBotManager*> botsSlot{quor::gw::ai::botManager, &bots};
    NotingSpawner spawner;
    ScopedSlot<quor::gw::ai::IBotSpawner*> spawnerSlot{quor::gw::ai::botSpawner, &spawner};
    FakeManagerAIMain main;
    ScopedSlot<quor::gw::ai::IAIMain*> mainSlot{quor::gw::ai::aiMain, &main};
    quor::gw::ai::strategic::AIStrategicObjectManager& objects = *quor::gw::ai::aiStrategicObjectManagerImpl();
    std::unique_ptr<SAI> sai;
};

}  // namespace tarvos::test
