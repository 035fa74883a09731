#pragma once
// A small world for the infantry fire generator: a soldier at the origin with the guns and grenades the test
// gives (ammunition, magazines, reload and heat as it sets them), walking or not, inside a sector the test may
// name; targets of side 2 it has spotted, standing in covers with portals or sitting in a vehicle; line
// tests, indirect lines and path traces the test scripts; and the AI clock the test advances.
#include "game/ai/generator/BBPFireInfantery.h"
#include "core/SmartPtr.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/Information.h"
#include "game/rules/GWPlayer.h"
#include "tests/game/ai/generator/FireWorld.h"
#include "tests/game/ai/generator/PortalWorld.h"

#include <vector>

namespace tarvos::test {

struct InfantryGun : FakeMagazineWeapon {
    using FakeMagazineWeapon::FakeMagazineWeapon;
    int getAmmo() override { return ammo; }
    bool hasAutoReload() override { return autoReload; }
    bool hasHeat() override { return heats; }
    int ammo = 20;
    bool autoReload = false;
    bool heats = false;
};

struct SoldierBot : FireBot {
    quor::gw::ai::AIPlayer* getPlayer() override { return &player; }
    float getMaxPathPosRemovalDistance() override { return 1.0f; }
    void setHadPrecisionTimeStamp(float time) override { precisionStamps.push_back(time); }
    quor::gw::ai::PlanInterpreter* getPlanInterpreter() override { return interpreter; }
    quor::gw::ai::AIPlayer player;
    quor::gw::ai::PlanInterpreter* interpreter = nullptr;
    std::vector<float> precisionStamps;
};

struct SectorView : FakeMobileView {
    using FakeMobileView::FakeMobileView;
    unsigned int getSector() override { return sector; }
    unsigned int sector = 0xFFFFFFFFu;
};

struct LineEnvironment : FireEnvironment {
    bool collideLineWithWorld(const quor::tal2::Pos3&, const quor::tal2::Pos3&, const AIObjects& ignore, bool, float,
        bool) override {
        ++lineTests;
        ignored.push_back(ignore);
        return blocked;
    }
    bool blocked = false;
    int lineTests = 0;
    std::vector<AIObjects> ignored;
};

class InfantryWorld : public PortalWorld {
protected:
    using Pos3 = quor::tal2::Pos3;
    using Vec3 = quor::tal2::Vec3;
    using State = quor::gw::ai::BBPFireInfantery::FiringState;
    using Data = quor::gw::ai::BBPFireInfantery::Data;
    struct Arms {
        float minRange = 2.0f, maxRange = 100.0f;
        bool thrown = false;
        bool burst = false;
        int magazine = 0;
        int activate = 55;
        int strength = 10;
    };

    const Arms rifle{.minRange = 2.0f, .maxRange = 100.0f, .strength = 30};
    const Arms grenade{.minRange = 5.0f, .maxRange = 30.0f, .thrown = true, .strength = 5};

    InfantryWorld();
    ~InfantryWorld() override;

    // The soldier with the arms in that order; walking unless told not to.
    InfantryGun& equip(std::initializer_list<Arms> arms, bool walking = true);
    InfantryGun& gun(int index) { return *mGuns.at(static_cast<std::size_t>(index)); }
    FireArmament& armament();
    // The soldier's player fired the gun that often.
    void fired(int gunIndex, int shots);
    SectorView* ownMobile() { return mOwnMobile; }
    // A target of side 2 at the position that the soldier has spotted (in sight unless hidden).
    unsigned int target(const Pos3& at, bool hidden = false, unsigned int types = 0);
    FireTargetView& targetView(unsigned int handle);
    // The target stands in the cover's sector.
    void inCover(unsigned int target, unsigned int cover);
    // A vehicle of side 2 whose unit template always has its soldier targeted, occupied by a soldier; both
    // spotted unless the occupant is not. The vehicle's handle; the occupant's through the argument.
    unsigned int occupiedVehicle(const Pos3& at, unsigned int& occupant, bool occupantSpotted = true);
    const Data& data(quor::gw::ai::BBPFireInfantery& g) { return *g.getData(&bot); }
    const State& state(quor::gw::ai::BBPFireInfantery& g) { return *g.getFiringState(&bot); }
    void atTime(float time) { timer.gameTime = time; }
    void moveTarget(unsigned int t, const Pos3& to) {
        static_cast<quor::gw::ai::InformationDummy*>(record(t))->setPosition(to);
    }
    void moveSoldier(const Vec3& to) {
        static_cast<quor::gw::ai::InformationDummy*>(record(bot.equipment))->setPosition(Pos3(to));
    }
    // A state that fires the first weapon that often, with a move position away from the soldier.
    static State firing(int shots) {
        State s;
        s.weaponIndex = 0;
        s.shotCount = shots;
        s.movePosition = Vec3(50, 0, 50);
        return s;
    }
    // Asks for a plan and hands a new one to the bot, as the decision pass does.
    quor::gw::ai::BotScript* cycle(quor::gw::ai::BBPFireInfantery& generator);

    quor::tal2::SmartPtr<quor::gw::GWPlayer> gamePlayer{new quor::gw::GWPlayer()};
    SoldierBot bot;
    LineEnvironment lines;
    FirePathfinding paths;

private:
    void spot(unsigned int handle, const Pos3& at);

    std::vector<InfantryGun*> mGuns;
    std::vector<quor::tal2::world::CompositeObject*> mVehicles;
    SectorView* mOwnMobile = nullptr;
    ScopedSlot<quor::gw::ai::IAIEnvironment*> mLineSlot;
};

}  // namespace tarvos::test
