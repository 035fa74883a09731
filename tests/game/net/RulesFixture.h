#pragma once
// A round in play on a server that runs its real rules of spawning, death, damage and vehicles: seats that
// take their player in as a vehicle does, soldiers of the soldier template class, armour with hit points, and
// each player's connection with its event stream.
#include "tests/game/net/PlayingFixture.h"

#include "game/net/GameServerSettings.h"
#include "world/api/GameObjectKinds.h"

namespace tarvos::test {

// A position that seats its player as the vehicles do: the player's vehicle becomes it, and leaving puts the
// player back into the object it came from.
template <class Base>
struct SeatingOf : Base {
    using Base::Base;
    void enter(quor::tal2::world::IPlayer* p, bool fake) override {
        this->occupant = p->getVehicle();
        Base::enter(p, fake);
        p->setVehicle(this, 0);
    }
    void exit(bool fake) override {
        quor::tal2::world::IPlayer* p = this->player;
        Base::exit(fake);
        if (p)
            p->setVehicle(this->occupant, 0);
    }
    // The game's messages (fire 6, alternate fire 7, reload 9, items 10 to 18) and the camera switches.
    void handleMessage(quor::tal2::world::TemplateMessage message, quor::tal2::world::IPlayer* from) override {
        if (static_cast<int>(message) >= 6)
            messages.push_back(static_cast<int>(message));
        Base::handleMessage(message, from);
    }
    void nextCamera() override { ++cameraSwitches; }
    std::vector<int> messages;
    int cameraSwitches = 0;
};
using Seating = SeatingOf<Seat>;

class RulesFixture : public PlayingFixture {
protected:
    RulesFixture() { server->realRules = true; }
    ~RulesFixture() override {
        for (quor::gw::GWPlayer* player : seated)
            player->setVehicle(nullptr, -1);
    }

    // The settings only the rule setters (not here) change.
    quor::gw::GameServerSettings& rules() { return const_cast<quor::gw::GameServerSettings&>(server->settings()); }

    Seating* seat(quor::tal2::world::SimpleObjectTemplate& kind, const quor::tal2::Pos3& at, int team = 0) {
        auto* made = static_cast<Seating*>(kind.createObject());
        made->setAbsolutePosition(at);
        made->team = team;
        made->cameras.push_back(&camera);
        return made;
    }
    // Armour of those hit points (the maximum 100 unless given).
    FakeArmor& hitPoints(quor::tal2::world::IObject* object, float points, float maximum = 100.0f) {
        armour(object, false);
        armours.back()->values["setHitPoints"] = points;
        armours.back()->values["setMaxHitPoints"] = maximum;
        return *armours.back();
    }
    // A player of the team sitting in its soldier, or in the seat when one is given.
    quor::gw::GWPlayer* rider(const std::string& name, int id, int team, Seating* soldier, Seating* in = nullptr) {
        quor::gw::GWPlayer* player = addTeamPlayer(name, id, team, true);
        player->setDefaultVehicle(soldier);
        soldier->enter(player, false);
        if (in) {
            soldier->player = nullptr;
            in->enter(player, false);
        }
        seated.push_back(player);
        return player;
    }

    quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate> soldierKind{
        new TemplateOf<Seating, quor::tal2::world::CID_GWSoldierTemplate>("Soldier")};
    quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate> tankKind{
        new TemplateOf<Seating, quor::tal2::world::CID_PlayerControlObjectTemplate>("Tank")};
    std::vector<quor::gw::GWPlayer*> seated;
};

}  // namespace tarvos::test
