#pragma once
// The part of the game's firearms (template classes 38036 and 38039) that the positions holding them call
// each input, and supply depots when they hand out rounds. Firearm objects derive from it, so it is
// reached from the object by a cast.
namespace quor::tal2::world {

class IFireArms {
public:
    // Recomputes the weapon's deviation; moving: its holder moves.
    virtual void updateDeviation(bool moving) = 0;
    // Firing for show (an unmanned weapon's effects); a player taking the position stops it.
    virtual void setFakeFire(bool on) = 0;
    // The ammunition type number its magazines take.
    virtual int getAmmoType() = 0;
    // Takes up to that many rounds into its magazines; the rounds it could not take.
    virtual int reloadAmmo(int rounds) = 0;

protected:
    ~IFireArms() = default;
};

}  // namespace quor::tal2::world
