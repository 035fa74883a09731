#pragma once
// The part of the game's soldier (template class 38035) that supply depots call to heal it. Soldier
// objects derive from it, so it is reached from the object by a cast.
namespace quor::tal2::world {

class ISoldierHealth {
public:
    // Takes the damage through the soldier's own handling; a negative amount heals.
    virtual void handleDamage(float damage) = 0;

protected:
    ~ISoldierHealth() = default;
};

}  // namespace quor::tal2::world
