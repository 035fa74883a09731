#pragma once
// A small world for the infantry fire generator: a soldier at the origin with the guns and grenades the test
// gives (ammunition, magazines, reload and heat as it sets them), walking or not, inside a sector the test may
// name; targets of side 2 it has spotted; line tests, indirect lines and path traces the test scripts; and
// the AI clock the test advances.
#include "game/ai/generator/BBPFireInfantery.h"
#include "core/SmartPtr.h"
#include "game/ai/player/AIPlayer.h"
#include "game/rules/GWPlayer.h"
#include "tests/game/ai/generator/FireWorld.h"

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
    quor::gw::ai::AIPlayer player;
    std::vector<float> precisionStamps;
};

struct SectorView : FakeMobileView {
    using FakeMobileView::FakeMobileView;
    unsigned int getSector() override { return sector; }
    unsigned int sector = 0xFFFFFFFFu;
};

struct LineEnvironment : FireEnvironment {
    bool collideLineWithWorld(const quor::tal2::Pos3&, const quor::tal2::Pos3&, const AIObjects&, bool, float,
        bool) override {
        ++lineTests;
        return blocked;
    }
    bool blocked = false;
    int lineTests = 0;
};

class InfantryWorld : public AIWorldTest {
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

    InfantryWorld();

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
    std::vector<InfantryGun*> mGuns;
    SectorView* mOwnMobile = nullptr;
    ScopedSlot<quor::gw::ai::IAIEnvironment*> mLineSlot;
};

}  // namespace tarvos::test
