#pragma once
// Seats: the places in a vehicle position where the occupant's soldier stays visible, and their templates.
#include "core/IBase.h"

namespace quor::tal2::world {

class IPlayer;

inline constexpr unsigned int IID_ISeatObjectTemplate = 50375;
inline constexpr unsigned int IID_ISeatObject = 50376;

class ISeatObjectTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_ISeatObjectTemplate;

    // The display flags of a seated soldier, the c_Seat constants of the scripts.
    enum SeatFlags : int {
        ShowHalfBodySoldier = 1,
        ShowFullBodySoldier = 2,
        ShowHeadOfSoldier = 4,
        IsOutside = 8,
        ShowStandingSoldier = 16,
    };

    // Adds the bits; nothing clears them.
    virtual void setSeatFlags(int flags) = 0;
    virtual int getSeatFlags() = 0;
    virtual float getLeftAngleMultiplier() = 0;
    virtual float getRightAngleMultiplier() = 0;
    virtual float getHeadMaxAngleMultiplier() = 0;
    virtual float getUpAngleMultiplier() = 0;
    virtual float getDownAngleMultiplier() = 0;

protected:
    ~ISeatObjectTemplate() = default;
};

class ISeatObject : public IBase {
public:
    static constexpr unsigned int IID = IID_ISeatObject;

    // Seats the object the player controls.
    virtual void enter(IPlayer* player) = 0;
    // Lets the seated object go.
    virtual void exit() = 0;
    virtual int getSeatFlags() = 0;

protected:
    ~ISeatObject() = default;
};

}  // namespace quor::tal2::world
