#pragma once
// A round in play on a server that runs its real rules of spawning, death, damage and vehicles: seats that
// take their player in as a vehicle does, soldiers of the soldier template class (some carrying kits), items
// lying in the world, armour with hit points, and each player's connection with its event stream.
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/game/net/server/PlayingFixture.h"

#include "game/net/server/GameServerSettings.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IItemContainer.h"
#include "world/api/IItemObject.h"
#include "world/api/ISoldierKit.h"

namespace tarvos::test {

using Seating = SeatingOf<Seat>;

// A soldier whose item container takes kits of one item type and who carries a kit by its object id.
struct KitSoldier : quor::tal2::RefCountedExtends<Seating, quor::tal2::world::IItemContainerObject>,
                    quor::tal2::world::ISoldierKit {
    using RefCountedExtends::RefCountedExtends;
    quor::tal2::world::IObject* getItem(int) override { return nullptr; }
    bool pickupKit(quor::tal2::world::IPlayerObject*) override { return true; }
    const std::vector<quor::tal2::world::IPlayerObject*>& getActiveKitParts() override { return noParts; }
    void debugAddWeapon(const std::string&) override {}
    int getKitId() override { return kitId; }
    // The kit is let go (the real soldier lays it on the ground).
    bool dropKit() override {
        ++kitDrops;
        const bool had = kitId != -1;
        kitId = -1;
        return had;
    }
    int getItemContainerType() const override { return containerType; }
    int kitId = -1, containerType = -1, kitDrops = 0;
    std::vector<quor::tal2::world::IPlayerObject*> noParts;
};

// An item that records the transfers the game leaves to it and the owner it is given.
struct LyingItem : quor::tal2::RefCountedExtends<quor::tal2::world::SimpleObject, quor::tal2::world::IItemObject> {
    using RefCountedExtends::RefCountedExtends;
    void handlePickup(quor::tal2::world::IPlayer*, quor::tal2::world::IPlayerObject* by) override {
        ++pickups;
        holder = by;
    }
    void handleDrop(quor::tal2::world::IPlayer*, quor::tal2::world::IPlayerObject*) override { ++drops; }
    bool enable() override { return true; }
    void disable() override {}
    void setOwnerId(int id) override { owner = id; }
    int getItemType() const override { return itemType; }
    int pickups = 0, drops = 0, owner = 5, itemType = -1;
    quor::tal2::world::IPlayerObject* holder = nullptr;
};

class RulesFixture : public PlayingFixture {
protected:
    ~RulesFixture() override {
        for (quor::gw::GWPlayer* player : seated)
            player->setVehicle(nullptr, -1);
    }

    // The settings only the rule setters (not here) change.
    quor::gw::GameServerSettings& rules() {
        return const_cast<quor::gw::GameServerSettings&>(server->parts().settings);
    }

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
    KitSoldier* kitSoldier(const quor::tal2::Pos3& at, int team, int containerType) {
        auto* made = static_cast<KitSoldier*>(seat(*kitSoldierKind, at, team));
        made->containerType = containerType;
        return made;
    }
    // An item of the kind at the place, replicated under the network id when one is given.
    LyingItem* lyingItem(quor::tal2::world::SimpleObjectTemplate& kind, const quor::tal2::Pos3& at,
        unsigned short networkId = 0, int itemType = -1) {
        auto* made = static_cast<LyingItem*>(kind.createObject());
        made->setAbsolutePosition(at);
        made->itemType = itemType;
        if (networkId) {
            made->mNetworkable = SmartPtr<quor::tal2::world::INetworkable>(new StaticNetworkable());
            made->mNetworkable->mNetworkId = networkId;
        }
        return made;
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
    quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate> kitSoldierKind{
        new TemplateOf<KitSoldier, quor::tal2::world::CID_GWSoldierTemplate>("KitSoldier")};
    quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate> kitKind{
        new TemplateOf<LyingItem, quor::tal2::world::CID_KitTemplate>("Kit")};
    std::vector<quor::gw::GWPlayer*> seated;
};

}  // namespace tarvos::test
