#pragma once
// The part of the game's soldier (template class 38035) that vehicle positions and seats call when a player
// takes a seat or leaves a vehicle. Soldier objects derive from it, so it is reached from the object by a cast.
#include <string>

namespace quor::tal2::world {

class IObject;

class ISoldierSeat {
public:
    // The seat posture: the seat's display flags (0 for none) and the names of the animation states of
    // the upper and lower body (empty: the soldier's own).
    virtual void setUseSeat(int seatFlags, const std::string& upperBodyState, const std::string& lowerBodyState) = 0;
    // The vehicle (its root) the soldier has just left.
    virtual void setExitedFromVehicle(IObject* vehicle) = 0;

protected:
    ~ISoldierSeat() = default;
};

}  // namespace quor::tal2::world
