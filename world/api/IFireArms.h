#pragma once
// The part of the game's firearms (template classes 38036 and 38039) that the positions holding them call
// each input. Firearm objects derive from it, so it is reached from the object by a cast.
namespace quor::tal2::world {

class IFireArms {
public:
    // Recomputes the weapon's deviation; moving: its holder moves.
    virtual void updateDeviation(bool moving) = 0;
    // Firing for show (an unmanned weapon's effects); a player taking the position stops it.
    virtual void setFakeFire(bool on) = 0;

protected:
    ~IFireArms() = default;
};

}  // namespace quor::tal2::world
