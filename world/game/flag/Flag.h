#pragma once
// Flag: the object of a flag template, put into the world by its team's flag base. While it rests at the
// base the base runs the rules; once taken, its carrier holds it in slot 7. Dropped by a dying carrier it
// lies on the ground, where a team-mate's touch sends it home, an enemy's touch takes it again, and its
// time runs out to send it home by itself.
#include "world/game/flag/FlagTemplate.h"
#include "world/game/item/Item.h"

namespace quor::tal2::world {

class FlagBase;

class Flag : public Item {
public:
    explicit Flag(const FlagTemplate* objectTemplate);

    // Joins the object manager's flags.
    void init() override;
    // A living player's soldier takes it from its base or from the ground.
    void handlePickup(IPlayer* player, IPlayerObject* carrier) override;
    // A living player captures with it; a dead one leaves it on the ground where he fell.
    void handleDrop(IPlayer* player, IPlayerObject* carrier) override;
    // Away from its base: spins while free, and runs the timer and the touches of soldiers.
    void handleUpdate(float timeStep, unsigned int flags) override;
    // Home to its base with a full timer, enabled.
    void reSpawn();

    void setFlagBase(FlagBase* base) { mFlagBase = base; }
    FlagBase* getFlagBase() const { return mFlagBase; }
    float getRespawnTimer() const { return mRespawnTimer; }
    const FlagTemplate* getFlagTemplate() const;

private:
    // On the ground below the object, standing along the ground's normal.
    void layDownAt(IObject* object);

    float mRespawnTimer;
    FlagBase* mFlagBase = nullptr;
};

}  // namespace quor::tal2::world
